#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace jinlv {

// A PostgreSQL address read by libpq's own parser (PQconninfoParse), so every form libpq accepts is taken:
//   postgresql://user[:password]@host[:port][,host2[:port2]]/database[?keyword=value&...]
//   postgresql:///database?host=/var/run/postgresql      (a socket folder as host)
//   host=server port=5432 dbname=shop user=kasse          (libpq's keyword=value form)
// The keywords are libpq's; one it does not know is refused by name. The password is never part of any text
// this class gives out except driverOptions().
struct PostgresAddress {
    // The keywords the address gives, in libpq's order, with their values.
    QList<QPair<QString, QString>> given;

    QString value(const QString& keyword) const;
    bool has(const QString& keyword) const;
    QString host() const { return value(u"host"_qs); }
    QString port() const { return value(u"port"_qs); }
    QString database() const { return value(u"dbname"_qs); }
    QString user() const { return value(u"user"_qs); }
    QString password() const { return value(u"password"_qs); }

    // user@host:port/database for captions and messages, of the parts the address gives (no password).
    QString location() const;
    // The keyword=value pairs the driver passes on besides host, database, user and password (those go
    // through the driver's own fields), values quoted as libpq reads them, separated by ';'.
    QString driverOptions() const;

    // Whether the text is meant as a server address: a postgresql:// or postgres:// URI or a keyword=value
    // string.
    static bool looksLikePostgres(const QString& url);
    // Throws a DbError (BadUrl) naming what is wrong; the address in the message carries no password. A
    // connect_timeout of 5 seconds is added when the address gives none.
    static PostgresAddress parse(const QString& url);
};

// An address as it may be shown or logged: whatever stands where a password would be is replaced, also when
// the scheme is mistyped, and password keywords are cut, in a URI's query and in a keyword=value string.
QString UrlWithoutPassword(const QString& url);

// A text (a server's error) with any occurrence of the secret replaced.
QString WithoutSecret(QString text, const QString& secret);

}  // namespace jinlv
