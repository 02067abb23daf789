/*
 * Takes the account-book name and the first-period settings and hands them to AccountBookSetup.
 * The name field is capped at AccountBookSetup::kNameLength and prefilled with the trimmed "帐本名称"
 * system text. The period panel gets the session's system rows, clock and context before IniBank()
 * is called on it. confirm() runs the setup; a failure shows its message and keeps the dialog
 * open, while success reloads the system parameters and accepts.
 */
#include "posting/ui/AccountBookSetupDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "docframe/ui/AccountPeriodPanel.h"
#include "posting/AccountBookSetup.h"
#include "posting/ui/PeriodWindowSupport.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"

namespace jinlv {

AccountBookSetupDialog::AccountBookSetupDialog(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(u"Frmfzglqyxt"_qs);
    setWindowTitle(tr("系统启用设置"));
    auto* note =
        MakeNote(this, tr(" 注意：              ") + u'\n' + tr(" 启用套帐期：系统开始使用的会计期；") +
                           u'\n' + tr(" 会计期间隔：为库存结转周期，一般为1,表示每月结转一次；") + u'\n' +
                           tr(" 结帐日：为结转日期为下月的距离天数，一般为0，表示本月的最后一天；"));
    name_ = new QLineEdit(this);
    name_->setObjectName(u"Text4"_qs);
    name_->setMaxLength(AccountBookSetup::kNameLength);
    name_->setText(session.systemRows.SysTextOf(u"帐本名称"_qs).trimmed());
    period_ = new AccountPeriodPanel(this);
    period_->Rs_FzJxc = &session.systemRows;
    period_->clock = session.clock;
    period_->context = &session.context;
    period_->IniBank();
    auto* confirm = new QPushButton(tr("&O 确认"), this);
    confirm->setObjectName(u"Command1"_qs);
    auto* cancel = new QPushButton(tr("&C 取消"), this);
    cancel->setObjectName(u"Command2"_qs);
    connect(confirm, &QPushButton::clicked, this, &AccountBookSetupDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("帐本名称："), name_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(period_);
    layout->addLayout(buttons);
}

void AccountBookSetupDialog::confirm() {
    // A temporary AccountBookSetup over the session's system rows does the work. Its Outcome tests
    // false on failure and carries the icon and text to show.
    const Outcome o = AccountBookSetup(session_.systemRows).run(name_->text(), period_->settings());
    if (!o) {
        ShowMessage(this, o.icon(), o.text());
        return;
    }
    // The session context is reloaded only after a successful setup, right before the dialog
    // closes.
    LoadSystemParameters(session_.context, session_.systemRows);
    accept();
}

}  // namespace jinlv
