/*
 * Shows the groups and their operators as a two-level tree and drives the group and operator
 * maintenance calls from six buttons. rebuildTree reloads the whole tree from LoadUserTree and
 * selects the first group. selectionChanged then enables the buttons that fit the current node;
 * each item records its kind as a boolean under kIsOperatorRole. Group actions open
 * GroupRightsDialog, and operator actions open OperatorDialog or call DeleteOperator. Every click
 * runs through RunReportingFailures, and each action that changes the tables is followed by a full
 * rebuild.
 */
#include "security/ui/UserManagementDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "security/GroupRights.h"
#include "security/UserAdministration.h"
#include "security/ui/GroupRightsDialog.h"
#include "security/ui/OperatorDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReportFailures.h"
#include "shell/ui/UiResources.h"

namespace jinlv {

namespace {
// Item-data role holding true on operator nodes and false on group nodes, so the two levels are
// told apart without looking at the parent.
constexpr int kIsOperatorRole = Qt::UserRole + 1;

// Auto-default is turned off so that pressing Enter does not fire whichever maintenance button has
// focus.
QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

UserManagementDialog::UserManagementDialog(Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    InitUiResources();
    setObjectName(u"FrmFzUserGL"_qs);
    setWindowTitle(tr("用户管理"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(u"TreeView1"_qs);
    tree_->setHeaderHidden(true);
    tree_->setMinimumSize(220, 300);

    auto* groups = new QGroupBox(tr("用户组"), this);
    addGroup_ = button(tr("添加用户组"), u"cmdAddGroup"_qs, groups);
    editGroup_ = button(tr("修改用户组"), u"cmdEditGroup"_qs, groups);
    deleteGroup_ = button(tr("删除用户组"), u"cmdDeleteGroup"_qs, groups);
    auto* groupLayout = new QVBoxLayout(groups);
    for (QPushButton* b : {addGroup_, editGroup_, deleteGroup_}) groupLayout->addWidget(b);

    auto* users = new QGroupBox(tr("用户"), this);
    addOperator_ = button(tr("添加用户"), u"cmdAddUser"_qs, users);
    deleteOperator_ = button(tr("删除用户"), u"cmdDeleteUser"_qs, users);
    changePassword_ = button(tr("更改密码"), u"cmdPassword"_qs, users);
    auto* userLayout = new QVBoxLayout(users);
    for (QPushButton* b : {addOperator_, deleteOperator_, changePassword_}) userLayout->addWidget(b);

    auto* close = button(tr("关闭"), u"cmdClose"_qs, this);

    auto* right = new QVBoxLayout;
    right->addWidget(groups);
    right->addWidget(users);
    right->addStretch();
    right->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(right);

    // Each button's work is reported, not thrown, when the tables refuse it.
    const std::pair<QPushButton*, void (UserManagementDialog::*)()> actions[] = {
        {addGroup_, &UserManagementDialog::addGroup},
        {editGroup_, &UserManagementDialog::editGroup},
        {deleteGroup_, &UserManagementDialog::deleteGroup},
        {addOperator_, &UserManagementDialog::addOperator},
        {deleteOperator_, &UserManagementDialog::deleteOperator},
        {changePassword_, &UserManagementDialog::changePassword},
    };
    // The init-capture copies the member-function pointer into each lambda, because the local
    // array is gone once the constructor returns.
    for (const auto& [b, action] : actions)
        connect(b, &QPushButton::clicked, this, [this, action = action] {
            RunReportingFailures(this, [this, action] { (this->*action)(); });
        });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // selectionChanged ignores the signal's two item arguments and reads the current item itself.
    connect(tree_, &QTreeWidget::currentItemChanged, this, &UserManagementDialog::selectionChanged);

    rebuildTree();
}

void UserManagementDialog::rebuildTree() {
    // Clearing deletes every old item, so no QTreeWidgetItem pointer stays valid across a rebuild.
    tree_->clear();
    const QIcon groupIcon(u":/icons/tree-group.svg"_qs);
    const QIcon userIcon(u":/icons/tree-user.svg"_qs);
    for (const UserTreeGroup& g : LoadUserTree(db_)) {
        auto* groupItem = new QTreeWidgetItem(tree_, QStringList{g.name});
        groupItem->setIcon(0, groupIcon);
        groupItem->setData(0, kIsOperatorRole, false);
        for (const QString& name : g.operators) {
            auto* userItem = new QTreeWidgetItem(groupItem, QStringList{name});
            userItem->setIcon(0, userIcon);
            userItem->setData(0, kIsOperatorRole, true);
        }
        groupItem->setExpanded(true);
    }
    // With no groups the current item stays null and no change signal fires. For that reason
    // selectionChanged is called directly, which disables all six buttons.
    tree_->setCurrentItem(tree_->topLevelItemCount() > 0 ? tree_->topLevelItem(0) : nullptr);
    selectionChanged();
}

bool UserManagementDialog::operatorSelected() const {
    const QTreeWidgetItem* item = tree_->currentItem();
    return item && item->data(0, kIsOperatorRole).toBool();
}

QTreeWidgetItem* UserManagementDialog::selectedGroupItem() const {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item) return nullptr;
    return operatorSelected() ? item->parent() : item;
}

// For example, with the administrator group selected only add group and add operator are enabled.
// With an operator selected, add operator, delete operator and change password are enabled, and
// add operator then targets the operator's group.
void UserManagementDialog::selectionChanged() {
    const QTreeWidgetItem* item = tree_->currentItem();
    const bool user = operatorSelected();
    const bool group = item && !user;
    const bool fixedGroup = group && item->text(0) == AdministratorGroupName();
    addGroup_->setEnabled(group);
    editGroup_->setEnabled(group && !fixedGroup);
    deleteGroup_->setEnabled(group && !fixedGroup);
    addOperator_->setEnabled(item != nullptr);
    deleteOperator_->setEnabled(user);
    changePassword_->setEnabled(user);
}

// The new group always starts from the administrators' rights, whatever node is selected. The tree
// is rebuilt whether the editor was accepted or cancelled.
void UserManagementDialog::addGroup() {
    GroupRightsDialog editor(db_, GroupRightsDialog::Mode::Add, AdministratorGroupName(), this);
    editor.exec();
    rebuildTree();
}

void UserManagementDialog::editGroup() {
    QTreeWidgetItem* group = selectedGroupItem();
    // These checks repeat the button rules because the actions are public and can be called
    // directly.
    if (!group || operatorSelected()) return;
    GroupRightsDialog editor(db_, GroupRightsDialog::Mode::Edit, group->text(0), this);
    editor.exec();
    rebuildTree();
}

void UserManagementDialog::deleteGroup() {
    QTreeWidgetItem* group = selectedGroupItem();
    if (!group || operatorSelected()) return;
    // The reminder appears before every delete attempt, whether or not the group still has
    // operators. DeleteGroup's result decides, and a refusal leaves the tree as it is.
    ShowMessage(this, NoticeIcon::Information, tr("在删除用户组前，请先删除该组的用户"), windowTitle());
    const UserAdminResult result = DeleteGroup(db_, group->text(0));
    if (result != UserAdminResult::Done) {
        ShowMessage(this, NoticeIcon::Information, UserAdminMessage(result), windowTitle());
        return;
    }
    rebuildTree();
}

void UserManagementDialog::addOperator() {
    QTreeWidgetItem* group = selectedGroupItem();
    if (!group) return;
    // The name is left empty and editable. When an operator node is selected, the new operator
    // goes into that operator's group.
    OperatorDialog dialog(db_, OperatorDialog::Mode::Add, group->text(0), QString(), this);
    dialog.exec();
    rebuildTree();
}

void UserManagementDialog::deleteOperator() {
    if (!operatorSelected()) return;
    // The operator is identified only by the text of its node.
    const UserAdminResult result = DeleteOperator(db_, tree_->currentItem()->text(0));
    if (result != UserAdminResult::Done) {
        ShowMessage(this, NoticeIcon::Information, UserAdminMessage(result), windowTitle());
        return;
    }
    rebuildTree();
}

void UserManagementDialog::changePassword() {
    if (!operatorSelected()) return;
    QTreeWidgetItem* item = tree_->currentItem();
    // item->parent() is the group node, which always exists because operator items are only
    // created under group items.
    OperatorDialog dialog(db_, OperatorDialog::Mode::Password, item->parent()->text(0), item->text(0), this);
    dialog.exec();
    rebuildTree();
}

}  // namespace jinlv
