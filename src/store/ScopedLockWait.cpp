#include "store/ScopedLockWait.h"

#include <QRegularExpression>

#include "store/Database.h"
#include "store/DbError.h"

namespace jinlv {

namespace {
// PostgreSQL reports a duration as "0", "250ms", "10s" or "1min".
int postgresMs(const QString& setting) {
    static const QRegularExpression form(u"^(\\d+)\\s*(ms|s|min|h)?$"_qs);
    const auto m = form.match(setting.trimmed());
    if (!m.hasMatch()) return 0;
    const int n = m.captured(1).toInt();
    const QString unit = m.captured(2);
    if (unit == u"s"_qs) return n * 1000;
    if (unit == u"min"_qs) return n * 60 * 1000;
    if (unit == u"h"_qs) return n * 60 * 60 * 1000;
    return n;
}
}  // namespace

ScopedLockWait::ScopedLockWait(Database& db, int ms) : db_(db) {
    if (db_.inTransaction()) return;  // a setting changed inside would end with the transaction
    try {
        if (db_.engine() == Engine::Postgres) {
            previous_ = db_.scalar(u"SELECT current_setting('lock_timeout')"_qs).toString();
            normalMs_ = postgresMs(previous_);
        } else {
            previous_ = db_.scalar(u"PRAGMA busy_timeout"_qs).toString();
            normalMs_ = previous_.toInt();
        }
        set(QString::number(ms));
        changed_ = true;
    } catch (const DbError&) {
        // The connection keeps its own wait; the caller's steps are merely longer.
    }
}

ScopedLockWait::~ScopedLockWait() {
    if (!changed_ || db_.inTransaction()) return;
    try {
        set(previous_);
    } catch (const DbError&) {
        // A lost connection is reopened with the normal settings.
    }
}

void ScopedLockWait::set(const QString& value) {
    if (db_.engine() == Engine::Postgres)
        db_.scalar(u"SELECT set_config('lock_timeout', ?, false)"_qs, {value});
    else
        db_.scalar(u"PRAGMA busy_timeout = "_qs + QString::number(value.toInt()));
}

}  // namespace jinlv
