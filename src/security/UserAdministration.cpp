/*
 * Reads the user tree and carries out the changes the user management screens make to groups,
 * operators and passwords. Each change returns a UserAdminResult, which UserAdminMessage turns
 * into the text shown. AddGroup, SaveGroupRights and AddOperator run their checks inside one
 * db.transaction; a refusal sets the captured result and returns from the lambda before any write.
 */
#include "security/UserAdministration.h"

#include <QHash>

#include "security/PasswordHash.h"
#include "store/Database.h"

namespace jinlv {

QVector<UserTreeGroup> LoadUserTree(const Database& db) {
    QVector<UserTreeGroup> groups;
    QHash<QString, int> indexOf;
    for (const Row& r : db.query(u"SELECT GroupName FROM FzUserGroup"_qs)) {
        const QString name = r.text(u"GroupName"_qs);
        // A group name seen before is skipped, so each group appears once, at the position of its
        // first row.
        if (indexOf.contains(name)) continue;
        indexOf.insert(name, int(groups.size()));
        groups.append({name, {}});
    }
    for (const Row& r : db.query(u"SELECT USENAME, GroupName FROM FZUSE"_qs)) {
        // Operators are attached through the name-to-index map; an operator whose group is not in
        // the map is dropped.
        const auto it = indexOf.constFind(r.text(u"GroupName"_qs));
        if (it != indexOf.constEnd()) groups[it.value()].operators.append(r.text(u"USENAME"_qs));
    }
    return groups;
}

QString UserAdminMessage(UserAdminResult result) {
    switch (result) {
        case UserAdminResult::Done:
            return {};
        case UserAdminResult::GroupNameEmpty:
            return u"请输入用户组名"_qs;
        case UserAdminResult::GroupNameDuplicate:
            return u"用户组名重复，请重新输入"_qs;
        case UserAdminResult::GroupMissing:
            return u"该用户组已不存在"_qs;
        case UserAdminResult::CannotDeleteAdministratorGroup:
            return u"不能删除 '系统管理员组'"_qs;
        case UserAdminResult::CannotDeleteSystemOperator:
            return u"不能删除系统用户"_qs;
        case UserAdminResult::PasswordsDiffer:
            return u" 请重新输入密码"_qs;
        case UserAdminResult::NameEmpty:
            return u"请输入用户名"_qs;
        case UserAdminResult::NameDuplicate:
            return u"用户名重复，请重新输入"_qs;
        case UserAdminResult::NameIsGroupName:
            return u"用户名与权限组名不能相同，请重新输入"_qs;
        case UserAdminResult::OperatorMissing:
            return u"该用户已不存在"_qs;
        case UserAdminResult::OldPasswordWrong:
            return u"原密码错误，不能更新密码，请重新输入"_qs;
        case UserAdminResult::NewPasswordsDiffer:
            return u" 请重新输入新密码"_qs;
    }
    return {};
}

namespace {

bool groupExists(const Database& db, const QString& group) {
    return db.queryOne(u"SELECT GroupName FROM FzUserGroup WHERE GroupName = ?"_qs, {group}).has_value();
}

// Each grid row updates the stored row with the same group and function name; a grid row with no
// match changes nothing, and a stored row missing from the grid keeps its values.
void writeGrid(Database& db, const QString& group, const QVector<GroupRightsRow>& grid) {
    // Only the rights are written; the name, order and heading mark of a row stay as stored.
    for (const GroupRightsRow& g : grid)
        db.exec(
            u"UPDATE FzUserQx SET SecCX = ?, SecAdd = ?, SecEdit = ?, SecDel = ?, SecPrint = ?, SecSH = ?, "
            "SecCB = ? WHERE GroupName = ? AND XTMC = ?"_qs,
            {g.SecCX, g.SecAdd, g.SecEdit, g.SecDel, g.SecPrint, g.SecSH, g.SecCB, group, g.XTMC});
}

}  // namespace

UserAdminResult AddGroup(Database& db, const QString& typedName, const QVector<GroupRightsRow>& grid) {
    const QString name = typedName.trimmed();
    if (name.isEmpty()) return UserAdminResult::GroupNameEmpty;
    UserAdminResult result = UserAdminResult::Done;
    db.transaction([&] {
        if (groupExists(db, name)) {
            result = UserAdminResult::GroupNameDuplicate;
            return;
        }
        db.exec(u"INSERT INTO FzUserGroup (GroupName) VALUES (?)"_qs, {name});
        // Copies every rights row of the administrators' group under the new name; the bound name
        // is cast to text so the SELECT yields it as the GroupName of each copy.
        db.exec(
            u"INSERT INTO FzUserQx (GroupName, XTMC, SXH, SecCX, SecCZ, SecAdd, SecEdit, SecDel, SecPrint, "
            "SecSH, SecCB) SELECT CAST(? AS TEXT), XTMC, SXH, SecCX, SecCZ, SecAdd, SecEdit, SecDel, "
            "SecPrint, "
            "SecSH, SecCB FROM FzUserQx WHERE GroupName = ?"_qs,
            {name, AdministratorGroupName()});
        // The grid is written after the copy, so its values replace the administrators' values on
        // every function it names; e.g. a grid row with SecDel 0 turns off a delete right that the
        // copy granted.
        writeGrid(db, name, grid);
    });
    return result;
}

UserAdminResult SaveGroupRights(Database& db, const QString& group, const QVector<GroupRightsRow>& grid) {
    UserAdminResult result = UserAdminResult::Done;
    db.transaction([&] {
        if (!groupExists(db, group)) {
            result = UserAdminResult::GroupMissing;
            return;
        }
        writeGrid(db, group, grid);
    });
    return result;
}

UserAdminResult DeleteGroup(Database& db, const QString& group) {
    // Only the administrators' group is refused; a name with no group still runs the deletes and
    // reports Done.
    if (group == AdministratorGroupName()) return UserAdminResult::CannotDeleteAdministratorGroup;
    db.transaction([&] {
        // The operators, the group row and its rights rows are deleted in one transaction.
        db.exec(u"DELETE FROM FZUSE WHERE GroupName = ?"_qs, {group});
        db.exec(u"DELETE FROM FzUserGroup WHERE GroupName = ?"_qs, {group});
        db.exec(u"DELETE FROM FzUserQx WHERE GroupName = ?"_qs, {group});
    });
    return UserAdminResult::Done;
}

UserAdminResult DeleteOperator(Database& db, const QString& name) {
    // A single statement with no transaction; an unknown name deletes nothing and still reports
    // Done.
    if (name == SystemOperatorName()) return UserAdminResult::CannotDeleteSystemOperator;
    db.exec(u"DELETE FROM FZUSE WHERE USENAME = ?"_qs, {name});
    return UserAdminResult::Done;
}

UserAdminResult AddOperator(Database& db, const QString& name, const QString& newPassword,
                            const QString& repeatPassword, const QString& group) {
    // The trimmed passwords are compared, which matches the trimming that HashPassword and
    // VerifyPassword apply.
    if (newPassword.trimmed() != repeatPassword.trimmed()) return UserAdminResult::PasswordsDiffer;
    if (name.trimmed().isEmpty()) return UserAdminResult::NameEmpty;
    // Hashing takes a noticeable moment; do it before the transaction holds the write lock.
    const QString key = HashPassword(newPassword);
    UserAdminResult result = UserAdminResult::Done;
    db.transaction([&] {
        if (db.queryOne(u"SELECT USENAME FROM FZUSE WHERE USENAME = ?"_qs, {name})) {
            result = UserAdminResult::NameDuplicate;
            return;
        }
        // This looks for operators whose GroupName equals the new name, so a group that has no
        // operators does not trigger NameIsGroupName.
        if (db.queryOne(u"SELECT USENAME FROM FZUSE WHERE GroupName = ?"_qs, {name})) {
            result = UserAdminResult::NameIsGroupName;
            return;
        }
        if (!groupExists(db, group)) {
            result = UserAdminResult::GroupMissing;
            return;
        }
        db.exec(u"INSERT INTO FZUSE (USENAME, KEY, GroupName) VALUES (?, ?, ?)"_qs, {name, key, group});
    });
    return result;
}

UserAdminResult ChangePassword(Database& db, const QString& name, const QString& oldPassword,
                               const QString& newPassword, const QString& repeatPassword) {
    // Checks run in this order: the operator exists, the old password matches, the two new ones
    // agree; a wrong old password is reported even when the new ones also differ.
    const auto row = db.queryOne(u"SELECT KEY FROM FZUSE WHERE USENAME = ?"_qs, {name});
    if (!row) return UserAdminResult::OperatorMissing;
    if (!VerifyPassword(oldPassword, row->text(u"KEY"_qs))) return UserAdminResult::OldPasswordWrong;
    if (newPassword.trimmed() != repeatPassword.trimmed()) return UserAdminResult::NewPasswordsDiffer;
    // Only this last statement writes, so every refusal leaves the stored key as it was.
    db.exec(u"UPDATE FZUSE SET KEY = ? WHERE USENAME = ?"_qs, {HashPassword(newPassword), name});
    return UserAdminResult::Done;
}

}  // namespace jinlv
