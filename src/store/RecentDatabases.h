#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace jinlv {

// The databases this PC opened last, newest first, as the connection window offers them. No password is ever
// part of the list: an address is stripped of it before it is kept.
inline constexpr int kRecentDatabaseLimit = 8;

// The address as it may be kept: a server address without its password (neither user:password@ nor a password
// option), a file address with its absolute path.
QString AddressToRemember(const QString& url);

// `recent` with `url` put first: the same database further down is dropped, and the list is cut to `limit`.
QStringList WithRecentDatabase(const QStringList& recent, const QString& url,
                               int limit = kRecentDatabaseLimit);

// The list kept in the settings, and the list with `url` put first and kept.
QStringList ReadRecentDatabases(const QSettings& settings);
void RememberDatabase(QSettings& settings, const QString& url);

}  // namespace jinlv
