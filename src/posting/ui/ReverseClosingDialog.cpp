/*
 * Reverses the closing of a period after writing a backup. reverse() takes the period the session
 * shows as year*100+month, locks the start button and writes a backup. It then runs ReverseClosing
 * while moving the bar. On success it reloads the system parameters and accepts; on failure the
 * dialog stays open with its message shown.
 */
#include "posting/ui/ReverseClosingDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "posting/ReverseClosing.h"
#include "posting/ui/PeriodWindowSupport.h"
#include "posting/ui/PeriodWorkState.h"
#include "store/Session.h"

namespace jinlv {

ReverseClosingDialog::ReverseClosingDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(u"Frmfzglsjfjz"_qs);
    setWindowTitle(tr("反结帐"));
    label_ = new QLabel(tr("反结数据前，请先将数据备份"), this);
    label_->setObjectName(u"Label1"_qs);
    backupFile_ = MakeBackupLabel(this);
    progress_ = MakeProgressBar(this);
    start_ = new QPushButton(tr("开始反结帐"), this);
    start_->setObjectName(u"Command1"_qs);
    quit_ = new QPushButton(tr("退出"), this);
    quit_->setObjectName(u"Command2"_qs);
    connect(start_, &QPushButton::clicked, this, &ReverseClosingDialog::reverse);
    connect(quit_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    AddBackupAndProgress(layout, this, session, backupFile_, progress_, {start_, quit_});
}

void ReverseClosingDialog::reverse() {
    // The year text goes through toInt, so a PeriodYear of "1234" with month 5 gives 123405. A
    // year that cannot be parsed counts as 0.
    const int shown = session_.context.PeriodYear.toInt() * 100 + session_.context.PeriodMonth;
    // Only the start button is locked here, so 退出 stays enabled during the work.
    PeriodWorkState state(progress_, {start_}, label_);
    state.begin(tr("开始修正 ......"));
    if (!BackUpBeforeWork(this, session_, u"反结帐前"_qs, backupFile_)) {
        state.restore();
        return;
    }
    ReverseClosing reverse(session_.db());
    reverse.setProgress(ProgressInto(progress_));
    // On failure finished() has already restored the caption and button and shown why, so the
    // dialog stays open.
    if (!state.finished(this, reverse.run(shown))) return;
    LoadSystemParameters(session_.context, session_.systemRows);
    accept();
}

}  // namespace jinlv
