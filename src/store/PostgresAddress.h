#pragma once

#include <QString>
#include <QStringList>

namespace jinlv {

// A PostgreSQL address taken apart: postgresql://user[:password]@host[:port]/database[?option=value&...].
// The options are libpq connection keywords (sslmode, sslrootcert, connect_timeout, application_name, ...);
// an unknown one is refused by name. The password is never part of any text this class gives out.
struct PostgresAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QStringList connectOptions;  // keyword=value, as the driver takes them

    // user@host:port/database, for captions and messages.
    QString location() const;

    static bool looksLikePostgres(const QString& url);
    // Throws a DbError (BadUrl) naming what is wrong; the address in the message carries no password.
    static PostgresAddress parse(const QString& url);
};

// An address as it may be shown or logged: whatever stands where a password would be is replaced, also when
// the scheme is mistyped, and password options are cut.
QString UrlWithoutPassword(const QString& url);

// A text (a server's error) with any occurrence of the secret replaced.
QString WithoutSecret(QString text, const QString& secret);

}  // namespace jinlv
