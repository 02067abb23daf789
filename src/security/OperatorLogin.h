#pragma once

#include <QString>
#include <QVector>

namespace jinlv {

class Database;

struct OperatorRow {
    QString USENAME;
    QString KEY;  // Argon2id hash
    QString GroupName;
};

enum class LoginResult { Accepted, NoOperatorChosen, WrongPassword };

// The operators as the login list shows them, in the order the rows come.
QVector<OperatorRow> LoadOperators(const Database& db);

// Whether the operator's stored password is anything but the empty one (the delivered System's is empty): an
// operator without one is let in without being asked.
bool HasPassword(const OperatorRow& op);

// What the login tells the operator for a refusal ("请选择用户！", "密码错误，再试一次！"); empty on
// acceptance.
QString LoginRefusalText(LoginResult result);

// Walks the operators from the first; at the row named `chosen` compares the typed password with its key.
// On acceptance `accepted` receives the row.
LoginResult CheckLogin(const QVector<OperatorRow>& operators, const QString& chosen,
                       const QString& typedPassword, OperatorRow* accepted = nullptr);

}  // namespace jinlv
