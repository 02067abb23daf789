#include "store/ServerUrl.h"

#include <QUrl>

#include "store/DbError.h"
#include "store/PostgresAddress.h"

namespace jinlv {

QString PostgresUrlFrom(const ServerFields& fields) {
    QUrl u;
    u.setScheme(u"postgresql"_qs);
    u.setHost(fields.host.trimmed(), QUrl::DecodedMode);
    u.setPort(fields.port);
    u.setUserName(fields.user, QUrl::DecodedMode);
    if (!fields.password.isEmpty()) u.setPassword(fields.password, QUrl::DecodedMode);
    u.setPath(u'/' + fields.database, QUrl::DecodedMode);
    return u.toString(QUrl::FullyEncoded);
}

ServerFields ServerFieldsOf(const QString& url) {
    if (!PostgresAddress::looksLikePostgres(url)) return {};
    try {
        const PostgresAddress a = PostgresAddress::parse(url);
        return {a.host(), a.port().isEmpty() ? 5432 : a.port().toInt(), a.database(), a.user(), a.password()};
    } catch (const DbError&) {
        return {};
    }
}

}  // namespace jinlv
