/*
 * Builds the login dialog, fills the operator list from LoadOperators and, on OK, checks the
 * chosen name and the typed password with CheckLogin. Only an Accepted result stores the
 * operator's row and sets accepted_ before accept(). A refusal shows a message and leaves the
 * dialog open for another try. Cancel only rejects, so operatorAccepted() stays false.
 */
#include "shell/ui/LoginDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReportFailures.h"
#include "shell/ui/TitleWidth.h"

namespace jinlv {

LoginDialog::LoginDialog(const Database& db, const QString& databasePath, QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmfzuseLogin"_qs);
    setWindowTitle(tr("登录") + u" - ("_qs + databasePath + u")"_qs);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    userList_ = new QComboBox(this);
    userList_->setObjectName(u"Combo1"_qs);
    userList_->setEditable(false);
    userList_->setMinimumWidth(180);
    password_ = new QLineEdit(this);
    password_->setObjectName(u"txtPassword"_qs);
    password_->setEchoMode(QLineEdit::Password);

    auto* ok = new QPushButton(tr("&O 确定"), this);
    ok->setObjectName(u"cmdOK"_qs);
    // OK is the default button and Cancel is not auto-default, so Enter confirms even while Cancel
    // has the focus.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* cancel = new QPushButton(tr("&C 取消"), this);
    cancel->setObjectName(u"cmdCancel"_qs);
    cancel->setAutoDefault(false);
    // confirm runs inside RunReportingFailures with this dialog as parent, not directly in the
    // click handler.
    connect(ok, &QPushButton::clicked, this, [this] { RunReportingFailures(this, [this] { confirm(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("用户选择："), this), userList_);
    form->addRow(new QLabel(tr("    密码："), this), password_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    KeepTitleVisible(this);
    // The login of the first start has no main window yet; it is not a window of its own in the task bar.
    if (!parent) setWindowFlag(Qt::Tool);

    // The loaded rows are kept, so the check in confirm uses the same list the combo shows.
    operators_ = LoadOperators(db);
    for (const OperatorRow& op : operators_) userList_->addItem(op.USENAME);
    // Index -1 leaves no operator chosen; confirming right away gives NoOperatorChosen.
    userList_->setCurrentIndex(-1);
}

void LoginDialog::confirm() {
    // With nothing chosen the name passed on is an empty string, not whatever text the combo
    // shows.
    const QString chosen = userList_->currentIndex() < 0 ? QString() : userList_->currentText();
    OperatorRow row;
    // row is read only in the Accepted case.
    const LoginResult result = CheckLogin(operators_, chosen, password_->text(), &row);
    switch (result) {
        case LoginResult::NoOperatorChosen:
            ShowMessage(this, NoticeIcon::Information, LoginRefusalText(result), tr("登录"));
            return;
        case LoginResult::WrongPassword:
            ShowMessage(this, NoticeIcon::Information, LoginRefusalText(result), tr("登录"));
            // After a wrong password the focus returns to the box with its text selected, so the
            // next typing replaces it.
            password_->setFocus();
            password_->selectAll();
            return;
        case LoginResult::Accepted:
            accepted_ = true;
            operator_ = row;
            accept();
            return;
    }
}

}  // namespace jinlv
