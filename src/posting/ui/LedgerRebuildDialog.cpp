/*
 * Offers two ledger operations on the session database: a rebuild, which writes a backup first,
 * and a zero-stock tidy, which does not. Both lock all three buttons through PeriodWorkState, show
 * a working caption in label_ and move the bar through ProgressInto. On success the dialog is
 * accepted. On failure finished() puts back the caption and buttons, resets the bar and shows the
 * message.
 */
#include "posting/ui/LedgerRebuildDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "posting/LedgerRebuild.h"
#include "posting/LedgerTidy.h"
#include "posting/ui/PeriodWindowSupport.h"
#include "posting/ui/PeriodWorkState.h"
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

void LedgerRebuildDialog::rebuild() {
    PeriodWorkState state(progress_, {rebuild_, tidy_, quit_}, label_);
    state.begin(tr("开始修正 ......"));
    // If the backup fails and the operator declines to go on, the caption and buttons are restored
    // and nothing runs.
    if (!BackUpBeforeWork(this, session_, u"数据修正前"_qs, backupFile_)) {
        state.restore();
        return;
    }
    LedgerRebuild rebuild(session_.db());
    rebuild.setProgress(ProgressInto(progress_));
    if (state.finished(this, rebuild.run())) accept();
}

void LedgerRebuildDialog::tidy() {
    PeriodWorkState state(progress_, {rebuild_, tidy_, quit_}, label_);
    state.begin(tr("帐本正在清理中........"));
    // The tidy runs straight away, with no backup and no confirmation question.
    LedgerTidy tidy(session_.db());
    tidy.setProgress(ProgressInto(progress_));
    if (state.finished(this, tidy.run())) accept();
}

}  // namespace jinlv
