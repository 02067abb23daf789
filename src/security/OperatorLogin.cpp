/*
 * Reads the operator list and decides a login: CheckLogin finds the chosen operator and verifies
 * the typed password against its stored hash, and LoginRefusalText turns the outcome into the
 * message shown.
 */
#include "security/OperatorLogin.h"

#include <QCoreApplication>

#include "security/PasswordHash.h"
#include "store/Database.h"

namespace jinlv {

QVector<OperatorRow> LoadOperators(const Database& db) {
    QVector<OperatorRow> out;
    for (const Row& r : db.query(u"SELECT USENAME, KEY, GroupName FROM FZUSE"_qs))
        out.append({r.text(u"USENAME"_qs), r.text(u"KEY"_qs), r.text(u"GroupName"_qs)});
    return out;
}

bool HasPassword(const OperatorRow& op) {
    // An empty typed password verifies against an empty key or a hash of the empty password, so
    // either one counts as having no password.
    return !VerifyPassword(QString(), op.KEY);
}

QString LoginRefusalText(LoginResult result) {
    switch (result) {
        case LoginResult::NoOperatorChosen:
            return QCoreApplication::translate("jinlv::LoginDialog", "请选择用户！");
        case LoginResult::WrongPassword:
            return QCoreApplication::translate("jinlv::LoginDialog", "密码错误，再试一次！");
        case LoginResult::Accepted:
            break;
    }
    return {};
}

LoginResult CheckLogin(const QVector<OperatorRow>& operators, const QString& chosen,
                       const QString& typedPassword, OperatorRow* accepted) {
    if (chosen.isEmpty()) return LoginResult::NoOperatorChosen;
    // Only the first row with the chosen name decides; a name that is not in the list also ends as
    // WrongPassword.
    for (const OperatorRow& op : operators) {
        if (op.USENAME != chosen) continue;
        if (!VerifyPassword(typedPassword, op.KEY)) return LoginResult::WrongPassword;
        if (accepted) *accepted = op;
        return LoginResult::Accepted;
    }
    return LoginResult::WrongPassword;
}

}  // namespace jinlv
