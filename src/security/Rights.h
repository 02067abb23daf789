#pragma once

#include <QString>

namespace jinlv {

class Database;

// The rights of one operator on one function, read once when a screen opens. A screen keeps the object it read,
// so a later change of rights or of operator reaches only screens opened afterwards.
class Rights {
public:
    Rights() = default;
    // Loads the rights of `operatorName` on `functionName`; either empty clears every member.
    Rights(const Database& db, const QString& operatorName, const QString& functionName);

    QString UserName() const { return userName_; }
    QString UserGroup() const { return userGroup_; }
    QString UserXtmc() const { return xtmc_; }

    bool SecCX = false;    // may query
    bool SecCZ = false;    // the function's row is a heading row
    bool SecAdd = false;   // may add
    bool SecEdit = false;  // may edit
    bool SecDel = false;   // may delete
    bool SecPrint = false; // may print
    bool SecSH = false;    // may approve and un-approve
    bool SecCB = false;    // may see cost

private:
    QString userName_;
    QString userGroup_;
    QString xtmc_;
};

}  // namespace jinlv
