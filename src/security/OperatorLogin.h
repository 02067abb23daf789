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

// Walks the operators from the first; at the row named `chosen` compares the typed password with its key.
// On acceptance `accepted` receives the row.
LoginResult CheckLogin(const QVector<OperatorRow>& operators, const QString& chosen,
                       const QString& typedPassword, OperatorRow* accepted = nullptr);

}  // namespace jinlv
