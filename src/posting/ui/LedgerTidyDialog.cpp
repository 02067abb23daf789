/*
 * Asks a yes/no question and, on Yes, runs LedgerTidy over the session database. The progress bar
 * stays hidden until the work starts. The dialog ends either way: accepted on success, rejected on
 * No or on failure.
 */
#include "posting/ui/LedgerTidyDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "posting/LedgerTidy.h"
#include "posting/ui/PeriodWindowSupport.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"

namespace jinlv {

LedgerTidyDialog::LedgerTidyDialog(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(u"FrmfzglClearZb"_qs);
    setWindowTitle(tr("整理帐本"));
    question_ = new QLabel(tr("是否清理帐本，如果选择是，系统自动将数据为零的商品从帐本中删除?"), this);
    question_->setObjectName(u"Label1"_qs);
    question_->setWordWrap(true);
    progress_ = MakeProgressBar(this);
    progress_->hide();
    yes_ = new QPushButton(tr("&Y 是"), this);
    yes_->setObjectName(u"Command1"_qs);
    no_ = new QPushButton(tr("&N 否"), this);
    no_->setObjectName(u"Command2"_qs);
    connect(yes_, &QPushButton::clicked, this, &LedgerTidyDialog::tidy);
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addWidget(progress_);
    layout->addLayout(buttons);
}

void LedgerTidyDialog::tidy() {
    // The buttons are never re-enabled, because every path after this closes the dialog.
    question_->setText(tr("帐本正在清理中........"));
    yes_->setEnabled(false);
    no_->setEnabled(false);
    progress_->show();
    LedgerTidy tidy(session_.db());
    tidy.setProgress(ProgressInto(progress_));
    const Outcome o = tidy.run();
    // A failed tidy shows its message and then rejects. The caller therefore sees the same
    // rejection as for No.
    if (!o) {
        ShowMessage(this, o.icon(), o.text());
        reject();
        return;
    }
    accept();
}

}  // namespace jinlv
