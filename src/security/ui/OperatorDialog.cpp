/*
 * Builds the modal form that either adds an operator to a group or changes an existing operator's
 * password, and passes what was typed to AddOperator or ChangePassword. The constructor lays out
 * four boxes and two buttons, then fixes which boxes are usable according to the mode. The OK
 * click runs confirm inside RunReportingFailures. Confirm picks the call from the mode and closes
 * the dialog only on Done; any other result is shown as a message and the dialog stays open.
 */
#include "security/ui/OperatorDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "security/UserAdministration.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReportFailures.h"

namespace jinlv {

OperatorDialog::OperatorDialog(Database& db, Mode mode, const QString& group, const QString& operatorName,
                               QWidget* parent)
    : QDialog(parent), db_(db), mode_(mode), group_(group) {
    setObjectName(u"FrmFzUserSz"_qs);
    setWindowTitle(tr("权限设置"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto edit = [this](const QString& name, bool password) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        if (password) e->setEchoMode(QLineEdit::Password);
        return e;
    };
    name_ = edit(u"Text4"_qs, false);
    oldPassword_ = edit(u"Text1"_qs, true);
    newPassword_ = edit(u"Text2"_qs, true);
    repeatPassword_ = edit(u"Text3"_qs, true);

    auto* form = new QFormLayout;
    form->addRow(tr("    用户名："), name_);
    form->addRow(tr("输入旧密码："), oldPassword_);
    form->addRow(tr("输入新密码："), newPassword_);
    form->addRow(tr("重复新密码："), repeatPassword_);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(u"cmdOK"_qs);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(u"cmdCancel"_qs);
    // Cancel is kept from becoming the default when it has focus, so Enter always triggers OK,
    // which is the default button.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { RunReportingFailures(this, [this] { confirm(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Add mode has no old password to check, so that box is disabled. Password mode fixes the name
    // to the operator being changed by filling the name box and locking it.
    if (mode_ == Mode::Add) {
        oldPassword_->setEnabled(false);
    } else {
        name_->setText(operatorName);
        name_->setEnabled(false);
    }
}

// Add mode passes the new and repeated passwords with the group. Password mode also passes the old
// password. On a refusal the dialog returns without clearing the boxes, so the user can correct
// them and press OK again.
void OperatorDialog::confirm() {
    const UserAdminResult result =
        mode_ == Mode::Add
            ? AddOperator(db_, name_->text(), newPassword_->text(), repeatPassword_->text(), group_)
            : ChangePassword(db_, name_->text(), oldPassword_->text(), newPassword_->text(),
                             repeatPassword_->text());
    if (result != UserAdminResult::Done) {
        ShowMessage(this, NoticeIcon::Information, UserAdminMessage(result), windowTitle());
        return;
    }
    accept();
}

}  // namespace jinlv
