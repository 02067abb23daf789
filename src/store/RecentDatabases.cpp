/*
 * Keeps the recently opened database addresses in QSettings under one key, newest first and
 * without passwords. RememberDatabase reads the stored list, puts the new address at its head
 * through WithRecentDatabase and writes it back. ReadRecentDatabases passes stored entries through
 * that same function, so each entry, whether written by the program or by hand, is stripped by
 * AddressToRemember and repeats are dropped.
 */
#include "store/RecentDatabases.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include "store/DatabaseSetup.h"
#include "store/PostgresAddress.h"

namespace jinlv {

namespace {
const QString kKey = u"recentDatabases"_qs;
}  // namespace

QString AddressToRemember(const QString& url) {
    const QString trimmed = url.trimmed();
    // A file address is kept as sqlite: plus the path SqlitePathOf gives; an address it yields no
    // path for falls through to the server cases.
    if (const QString path = SqlitePathOf(trimmed); !path.isEmpty()) return u"sqlite:"_qs + path;
    if (!PostgresAddress::looksLikePostgres(trimmed)) return UrlWithoutPassword(trimmed);
    // Without a scheme separator the address is in keyword=value form. The pattern removes a
    // password or sslpassword keyword at the start or after whitespace, together with its value,
    // either quoted with backslash escapes or up to the next space; simplified then collapses the
    // gap left behind.
    if (!trimmed.contains(u"://"_qs)) {
        // libpq's keyword=value form: the password keywords go, with their quoted or plain values.
        static const QRegularExpression secret(
            u"(?:^|\\s)(?:ssl)?password\\s*=\\s*('(?:[^'\\\\]|\\\\.)*'|\\S*)"_qs,
            QRegularExpression::CaseInsensitiveOption);
        return QString(trimmed).remove(secret).simplified();
    }
    QUrl u(trimmed);
    if (!u.isValid()) return UrlWithoutPassword(trimmed);
    u.setPassword({});
    if (u.hasQuery()) {
        QUrlQuery query(u);
        for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
            Q_UNUSED(value);
            // Names match case-insensitively, and removeAllQueryItems drops every repeat of a
            // matching name.
            if (name.compare(u"password"_qs, Qt::CaseInsensitive) == 0 ||
                name.compare(u"sslpassword"_qs, Qt::CaseInsensitive) == 0)
                query.removeAllQueryItems(name);
        }
        u.setQuery(query);
        // A query left with no items is cleared, so the kept address ends without a bare question
        // mark.
        if (u.query().isEmpty()) u.setQuery(QString());
    }
    return u.toString(QUrl::FullyEncoded);
}

// Example with limit 8: recent [A, B, A, C] and url B give [B, A, C]. Entries that strip to an
// address already collected are dropped, and collection stops at the limit. An empty url leaves
// only the cleaned recent list.
QStringList WithRecentDatabase(const QStringList& recent, const QString& url, int limit) {
    const QString kept = AddressToRemember(url);
    QStringList out;
    if (!kept.isEmpty()) out << kept;
    for (const QString& entry : recent) {
        if (out.size() >= limit) break;
        const QString other = AddressToRemember(entry);
        if (!other.isEmpty() && !out.contains(other)) out << other;
    }
    return out.mid(0, limit);
}

QStringList ReadRecentDatabases(const QSettings& settings) {
    // What a hand-edited file holds is cleaned on the way in as well.
    const QStringList stored = settings.value(kKey).toStringList();
    if (stored.isEmpty()) return {};
    // The first stored entry goes in as the url, so the list is cleaned and cut to the limit while
    // its order stays the same.
    return WithRecentDatabase(stored.mid(1), stored.first());
}

void RememberDatabase(QSettings& settings, const QString& url) {
    settings.setValue(kKey, WithRecentDatabase(ReadRecentDatabases(settings), url));
    settings.sync();
}

}  // namespace jinlv
