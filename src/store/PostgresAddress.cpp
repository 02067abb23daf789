#include "store/PostgresAddress.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include "store/DbError.h"

namespace jinlv {

namespace {

constexpr int kDefaultConnectTimeoutSeconds = 5;

// The libpq keywords an address may carry. host, port, dbname and user come from the address itself;
// client_encoding stays the driver's.
const QStringList& knownOptions() {
    static const QStringList names = {
        u"sslmode"_qs,
        u"sslrootcert"_qs,
        u"sslcert"_qs,
        u"sslkey"_qs,
        u"sslcrl"_qs,
        u"sslcrldir"_qs,
        u"sslpassword"_qs,
        u"sslsni"_qs,
        u"sslcompression"_qs,
        u"ssl_min_protocol_version"_qs,
        u"ssl_max_protocol_version"_qs,
        u"requiressl"_qs,
        u"gssencmode"_qs,
        u"krbsrvname"_qs,
        u"gsslib"_qs,
        u"channel_binding"_qs,
        u"require_auth"_qs,
        u"connect_timeout"_qs,
        u"application_name"_qs,
        u"fallback_application_name"_qs,
        u"keepalives"_qs,
        u"keepalives_idle"_qs,
        u"keepalives_interval"_qs,
        u"keepalives_count"_qs,
        u"tcp_user_timeout"_qs,
        u"target_session_attrs"_qs,
        u"options"_qs,
        u"hostaddr"_qs,
        u"passfile"_qs,
        u"service"_qs,
        u"password"_qs,
    };
    return names;
}

[[noreturn]] void refuse(const QString& what, const QString& url) {
    throw DbError(DbError::Kind::BadUrl, u"%1：%2"_qs.arg(what, UrlWithoutPassword(url)));
}

// libpq's quoting of a connection value.
QString quoted(QString value) {
    value.replace(u"\\"_qs, u"\\\\"_qs).replace(u"'"_qs, u"\\'"_qs);
    return u'\'' + value + u'\'';
}

}  // namespace

QString PostgresAddress::location() const {
    return u"%1@%2:%3/%4"_qs.arg(user, host).arg(port).arg(database);
}

bool PostgresAddress::looksLikePostgres(const QString& url) {
    const QString t = url.trimmed();
    return t.startsWith(u"postgresql://"_qs, Qt::CaseInsensitive) ||
           t.startsWith(u"postgres://"_qs, Qt::CaseInsensitive);
}

PostgresAddress PostgresAddress::parse(const QString& url) {
    const QString trimmed = url.trimmed();
    const QUrl u(trimmed);
    PostgresAddress a;
    a.host = u.host();
    a.port = u.port(5432);
    a.database = u.path().mid(1);
    a.user = u.userName();
    a.password = u.password();
    if (!u.isValid() || a.host.isEmpty() || a.database.isEmpty() || a.database.contains(u'/'))
        refuse(u"数据库地址应为 postgresql://用户[:密码]@主机[:端口]/数据库"_qs, url);
    if (a.port <= 0 || a.port > 65535) refuse(u"端口号不对"_qs, url);

    bool timeoutGiven = false;
    const QUrlQuery query(u);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!knownOptions().contains(name)) refuse(u"不认识的连接参数 %1"_qs.arg(name), url);
        if (value.contains(u';')) refuse(u"连接参数 %1 的值不能含有分号"_qs.arg(name), url);
        if (name == u"password"_qs) {
            if (a.password.isEmpty()) a.password = value;
            continue;
        }
        if (name == u"connect_timeout"_qs) {
            bool ok = false;
            const int seconds = value.toInt(&ok);
            if (!ok || seconds < 0) refuse(u"连接参数 connect_timeout 应为秒数"_qs, url);
            timeoutGiven = true;
        }
        a.connectOptions << name + u'=' + quoted(value);
    }
    if (!timeoutGiven) a.connectOptions << u"connect_timeout=%1"_qs.arg(kDefaultConnectTimeoutSeconds);
    return a;
}

QString UrlWithoutPassword(const QString& url) {
    QString s = url;
    // Password options in the query part.
    static const QRegularExpression secretOption(u"([?&;](?:ssl)?password=)[^&#]*"_qs,
                                                 QRegularExpression::CaseInsensitiveOption);
    s.replace(secretOption, u"\\1***"_qs);
    const qsizetype queryStart = [&] {
        const qsizetype q = s.indexOf(u'?');
        return q < 0 ? s.size() : q;
    }();
    const qsizetype at = s.lastIndexOf(u'@', queryStart - 1);
    if (at < 0) return s;
    const qsizetype slashes = s.left(at).indexOf(u"//"_qs);
    if (slashes >= 0) {
        const qsizetype start = slashes + 2;
        const qsizetype colon = s.indexOf(u':', start);
        if (colon >= 0 && colon < at) s.replace(colon, at - colon, u":***"_qs);
        return s;
    }
    // No "//": where the user ends cannot be told, so all from the scheme's colon to the '@' goes.
    const qsizetype colon = s.indexOf(u':');
    if (colon >= 0 && colon < at) s.replace(colon + 1, at - colon - 1, u"***"_qs);
    return s;
}

QString WithoutSecret(QString text, const QString& secret) {
    if (!secret.isEmpty()) text.replace(secret, u"***"_qs);
    return text;
}

}  // namespace jinlv
