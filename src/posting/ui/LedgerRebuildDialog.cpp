#include "posting/ui/LedgerRebuildDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "posting/LedgerRebuild.h"
#include "posting/LedgerTidy.h"
#include "posting/ui/PeriodWindowSupport.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"

namespace jinlv {

LedgerRebuildDialog::LedgerRebuildDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(u"FrmFzglsjxz"_qs);
    setWindowTitle(tr("数据修正"));
    label_ = new QLabel(tr("修正数据前，请先将数据备份"), this);
    label_->setObjectName(u"Label1"_qs);
    backupFile_ = MakeBackupLabel(this);
    progress_ = MakeProgressBar(this);
    rebuild_ = new QPushButton(tr("开始修正"), this);
    rebuild_->setObjectName(u"Command1"_qs);
    tidy_ = new QPushButton(tr("清理零库存"), this);
    tidy_->setObjectName(u"Command3"_qs);
    quit_ = new QPushButton(tr("退出"), this);
    quit_->setObjectName(u"Command2"_qs);
    connect(rebuild_, &QPushButton::clicked, this, &LedgerRebuildDialog::rebuild);
    connect(tidy_, &QPushButton::clicked, this, &LedgerRebuildDialog::tidy);
    connect(quit_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    AddBackupAndProgress(layout, this, session, backupFile_, progress_, {rebuild_, tidy_, quit_});
}

void LedgerRebuildDialog::setBusy(bool busy) {
    rebuild_->setEnabled(!busy);
    tidy_->setEnabled(!busy);
    quit_->setEnabled(!busy);
}

void LedgerRebuildDialog::rebuild() {
    const QString before = label_->text();
    label_->setText(tr("开始修正 ......"));
    setBusy(true);
    if (!BackUpBeforeWork(this, session_, u"数据修正前"_qs, backupFile_)) {
        label_->setText(before);
        setBusy(false);
        return;
    }
    LedgerRebuild rebuild(session_.db());
    rebuild.setProgress(ProgressInto(progress_));
    const Outcome o = rebuild.run();
    if (!o) {
        label_->setText(before);
        progress_->setValue(0);
        setBusy(false);
        ShowMessage(this, o.icon(), o.text());
        return;
    }
    accept();
}

void LedgerRebuildDialog::tidy() {
    const QString before = label_->text();
    label_->setText(tr("帐本正在清理中........"));
    setBusy(true);
    LedgerTidy tidy(session_.db());
    tidy.setProgress(ProgressInto(progress_));
    const Outcome o = tidy.run();
    if (!o) {
        label_->setText(before);
        progress_->setValue(0);
        setBusy(false);
        ShowMessage(this, o.icon(), o.text());
        return;
    }
    accept();
}

}  // namespace jinlv
