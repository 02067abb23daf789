#pragma once

#include <QString>

namespace jinlv {

class Database;

// The rights a group holds on a function, as the columns of the rights editor name them.
enum class Right { Query, Add, Edit, Delete, Print, Approve, Cost };
// The column caption of a right: "查询", "添加", "修改", "删除", "打印", "审核", "成本".
QString RightCaption(Right right);

// The rights of one operator on one function, read once when a screen opens. A screen keeps the object it
// read, so a later change of rights or of operator reaches only screens opened afterwards.
//
// Loading happens when both the operator and the function name are set (by the constructor, UserQxsz, or the
// two setters in either order). When the operator is unknown, or the operator's group has no row for the
// function, names and key are empty and every right is False.
class Rights {
public:
    Rights() = default;
    // Bound to a connection; nothing loaded yet.
    explicit Rights(const Database& db) : db_(&db) {}
    // Loads the rights of `operatorName` on `functionName`; either empty clears every member.
    Rights(const Database& db, const QString& operatorName, const QString& functionName);

    // Sets both and loads; when either is empty every member is cleared instead.
    void UserQxsz(const QString& operatorName, const QString& functionName);
    // Each setter loads when the other name is already set.
    void setUserName(const QString& operatorName);
    void setUserXtmc(const QString& functionName);

    QString UserName() const { return userName_; }
    QString UserGroup() const { return userGroup_; }
    QString UserXtmc() const { return xtmc_; }
    // The operator's stored key: an Argon2id hash, never the password itself.
    QString UserKey() const { return userKey_; }

    bool SecCX = false;     // may query
    bool SecCZ = false;     // the function's row is a heading row
    bool SecAdd = false;    // may add
    bool SecEdit = false;   // may edit
    bool SecDel = false;    // may delete
    bool SecPrint = false;  // may print
    bool SecSH = false;     // may approve and un-approve
    bool SecCB = false;     // may see cost

    // The member of one right.
    bool allows(Right right) const;

private:
    void load();
    void clear();

    const Database* db_ = nullptr;
    QString requestedName_;
    QString requestedXtmc_;
    QString userName_;
    QString userGroup_;
    QString xtmc_;
    QString userKey_;
};

}  // namespace jinlv
