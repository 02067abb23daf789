#include "store/PostgresAddress.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

#include "store/DbError.h"

namespace jinlv {

namespace {

constexpr int kDefaultConnectTimeoutSeconds = 5;

// The values that go through the driver's own fields rather than its option string.
const QStringList& driverFields() {
    static const QStringList names = {u"host"_qs, u"dbname"_qs, u"user"_qs, u"password"_qs};
    return names;
}

[[noreturn]] void refuse(const QString& what, const QString& url, const QString& detail = {}) {
    throw DbError(DbError::Kind::BadUrl, u"%1：%2"_qs.arg(what, UrlWithoutPassword(url)),
                  detail.isEmpty() ? QString() : UrlWithoutPassword(detail));
}

// Every keyword libpq knows, from libpq itself.
const QSet<QString>& libpqKeywords() {
    static const QSet<QString> names = [] {
        QSet<QString> set;
        std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(PQconndefaults(),
                                                                             PQconninfoFree);
        for (const PQconninfoOption* o = options.get(); o && o->keyword; ++o)
            set.insert(QString::fromUtf8(o->keyword));
        set.insert(u"ssl"_qs);  // a URI's ssl=true, which libpq reads as sslmode=require
        return set;
    }();
    return names;
}

// The keywords a text names, for telling which one libpq did not know.
QStringList keywordsNamed(const QString& text) {
    QStringList names;
    if (text.contains(u"://"_qs)) {
        for (const auto& item : QUrlQuery(QUrl(text)).queryItems(QUrl::FullyDecoded)) names << item.first;
    } else {
        static const QRegularExpression keyword(u"(?:^|\\s)([A-Za-z_][A-Za-z0-9_]*)\\s*="_qs);
        for (auto it = keyword.globalMatch(text); it.hasNext();) names << it.next().captured(1);
    }
    return names;
}

// libpq's quoting of a connection value.
QString quoted(QString value) {
    value.replace(u"\\"_qs, u"\\\\"_qs).replace(u"'"_qs, u"\\'"_qs);
    return u'\'' + value + u'\'';
}

}  // namespace

QString PostgresAddress::value(const QString& keyword) const {
    for (const auto& [name, v] : given)
        if (name == keyword) return v;
    return {};
}

bool PostgresAddress::has(const QString& keyword) const {
    for (const auto& entry : given)
        if (entry.first == keyword) return true;
    return false;
}

QString PostgresAddress::location() const {
    QString text;
    if (!user().isEmpty()) text += user() + u'@';
    text += host().isEmpty() ? value(u"hostaddr"_qs) : host();
    if (!port().isEmpty()) text += u':' + port();
    if (!database().isEmpty()) text += u'/' + database();
    return text;
}

QString PostgresAddress::driverOptions() const {
    QStringList options;
    for (const auto& [name, v] : given)
        if (!driverFields().contains(name)) options << name + u'=' + quoted(v);
    return options.join(u';');
}

bool PostgresAddress::looksLikePostgres(const QString& url) {
    const QString t = url.trimmed();
    static const QRegularExpression keywordForm(u"^[A-Za-z_][A-Za-z0-9_]*\\s*="_qs);
    return t.startsWith(u"postgresql://"_qs, Qt::CaseInsensitive) ||
           t.startsWith(u"postgres://"_qs, Qt::CaseInsensitive) || keywordForm.match(t).hasMatch();
}

PostgresAddress PostgresAddress::parse(const QString& url) {
    const QString trimmed = url.trimmed();
    char* error = nullptr;
    std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(trimmed.toUtf8().constData(), &error), PQconninfoFree);
    if (!options) {
        const QString detail = error ? QString::fromUtf8(error).trimmed() : QString();
        PQfreemem(error);
        for (const QString& name : keywordsNamed(trimmed))
            if (!libpqKeywords().contains(name)) refuse(u"不认识的连接参数 %1"_qs.arg(name), url, detail);
        refuse(u"数据库地址有误"_qs, url, detail);
    }
    PostgresAddress a;
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (o->val) a.given.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});

    for (const auto& [name, value] : a.given)
        if (!driverFields().contains(name) && value.contains(u';'))
            refuse(u"连接参数 %1 的值不能含有分号"_qs.arg(name), url);
    // libpq would find a bad port only when it tries to connect, and say so as if no server were there.
    for (const QString& port : a.port().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = port.trimmed().toInt(&ok);
        if (!ok || number <= 0 || number > 65535) refuse(u"端口号不对"_qs, url);
    }
    if (a.has(u"connect_timeout"_qs)) {
        bool ok = false;
        const int seconds = a.value(u"connect_timeout"_qs).trimmed().toInt(&ok);
        if (!ok || seconds < 0) refuse(u"连接参数 connect_timeout 应为秒数"_qs, url);
    } else {
        a.given.append({u"connect_timeout"_qs, QString::number(kDefaultConnectTimeoutSeconds)});
    }
    return a;
}

QString UrlWithoutPassword(const QString& url) {
    QString s = url;
    // Password keywords in a URI's query or a keyword=value string, quoted or not.
    static const QRegularExpression secretOption(
        u"((?:^|[?&;\\s])(?:ssl)?password\\s*=\\s*)('(?:[^'\\\\]|\\\\.)*'?|[^&#\\s]*)"_qs,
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
