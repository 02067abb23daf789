/*
 * Empties the account book down to one of three levels. The constructor lays out a red notice,
 * three radio buttons with "keep master data" checked, the backup label, the bar and the
 * start/cancel row. empty() maps the checked button to an AccountBookEmptying level and asks for
 * confirmation. It then locks the buttons, writes a backup and runs the emptying while moving the
 * bar. On success the session's system parameters are reloaded and the dialog is accepted.
 */
#include "posting/ui/AccountBookEmptyingDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "posting/AccountBookEmptying.h"
#include "posting/ui/PeriodWindowSupport.h"
#include "posting/ui/PeriodWorkState.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"

namespace jinlv {

AccountBookEmptyingDialog::AccountBookEmptyingDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(u"FrmFz_SjQl"_qs);
    setWindowTitle(tr("重建系统"));
    auto* notice = new QLabel(tr("重建系统会将数据清理，请根据需要选择下项："), this);
    notice->setObjectName(u"Label1"_qs);
    notice->setStyleSheet(u"color: red;"_qs);
    keepMasterData_ = new QRadioButton(tr("仅留客户、商品、厂商等基础数据"), this);
    keepMasterData_->setObjectName(u"Option1"_qs);
    keepMasterData_->setChecked(true);
    keepOpeningStock_ = new QRadioButton(tr("仅留当月库存期初数和客户、商品、厂商等基础数据"), this);
    keepOpeningStock_->setObjectName(u"Option2"_qs);
    emptyEverything_ = new QRadioButton(tr("清理所有数据"), this);
    emptyEverything_->setObjectName(u"Option3"_qs);
    backupFile_ = MakeBackupLabel(this);
    progress_ = MakeProgressBar(this);
    start_ = new QPushButton(tr(" 重建系统"), this);
    start_->setObjectName(u"Command1"_qs);
    cancel_ = new QPushButton(tr("&C 取消"), this);
    cancel_->setObjectName(u"Command2"_qs);
    connect(start_, &QPushButton::clicked, this, &AccountBookEmptyingDialog::empty);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(keepMasterData_);
    layout->addWidget(keepOpeningStock_);
    layout->addWidget(emptyEverything_);
    AddBackupAndProgress(layout, this, session, backupFile_, progress_, {start_, cancel_});
}

void AccountBookEmptyingDialog::empty() {
    using Level = AccountBookEmptying::Level;
    // KeepMasterData is the fallback, chosen whenever neither of the other two buttons is checked.
    const Level level = keepOpeningStock_->isChecked()  ? Level::KeepOpeningStock
                        : emptyEverything_->isChecked() ? Level::EmptyEverything
                                                        : Level::KeepMasterData;
    if (!AskYesNo(this, AccountBookEmptying::question(level))) return;
    PeriodWorkState state(progress_, {start_, cancel_});
    state.begin();
    // A failed backup stops the work only if the operator declines to go on; restore() then
    // re-enables both buttons.
    if (!BackUpBeforeWork(this, session_, u"重建系统前"_qs, backupFile_)) {
        state.restore();
        return;
    }
    AccountBookEmptying emptying(session_.db());
    emptying.setProgress(ProgressInto(progress_));
    // On failure finished() has already re-enabled the buttons, reset the bar and shown the
    // message, so the dialog stays open.
    if (!state.finished(this, emptying.run(level))) return;
    // The session context is reloaded from the system rows only after a successful emptying.
    LoadSystemParameters(session_.context, session_.systemRows);
    accept();
}

}  // namespace jinlv
