#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "security/GroupRights.h"

namespace jinlv {

class Database;

// A group with its operators, as the user management tree shows them.
struct UserTreeGroup {
    QString name;
    QStringList operators;
};

// Groups in the order their rows come, each with its operators in the order theirs come. An operator whose
// group has no row is not shown (the tree has no node to hang it under).
QVector<UserTreeGroup> LoadUserTree(const Database& db);

// The outcome of a change to operators or groups. Everything but Done is a refusal: nothing was written.
enum class UserAdminResult {
    Done,
    GroupNameEmpty,
    GroupNameDuplicate,
    GroupMissing,
    CannotDeleteAdministratorGroup,
    CannotDeleteSystemOperator,
    PasswordsDiffer,  // adding an operator
    NameEmpty,
    NameDuplicate,
    NameIsGroupName,
    OperatorMissing,
    OldPasswordWrong,
    NewPasswordsDiffer,  // changing a password
};

// The text the operator is shown for a refusal (empty for Done).
QString UserAdminMessage(UserAdminResult result);

// Adds a group named by the trimmed `typedName`, copies the administrators' rights rows to it and writes the
// edited grid (matched by function name) into the copies. One transaction.
UserAdminResult AddGroup(Database& db, const QString& typedName, const QVector<GroupRightsRow>& grid);

// Writes the grid's values into the group's rows (matched by function name). One transaction.
UserAdminResult SaveGroupRights(Database& db, const QString& group, const QVector<GroupRightsRow>& grid);

// Deletes the group with its operators and its rights rows. The administrators' group is refused.
UserAdminResult DeleteGroup(Database& db, const QString& group);

// Deletes the operator. "System" is refused.
UserAdminResult DeleteOperator(Database& db, const QString& name);

// Adds an operator to `group` with the hash of the trimmed new password. The checks run in this order:
// the two new passwords, an empty name, a name already in use, a name that is the group of an operator.
UserAdminResult AddOperator(Database& db, const QString& name, const QString& newPassword,
                            const QString& repeatPassword, const QString& group);

// Replaces the operator's password after checking the old one against the stored hash.
UserAdminResult ChangePassword(Database& db, const QString& name, const QString& oldPassword,
                               const QString& newPassword, const QString& repeatPassword);

}  // namespace jinlv
