#pragma once

#include <QString>

namespace jinlv {

class Database;

// While it lives, a statement of `db` that meets another connection's lock waits at most `ms` before it fails
// as busy (SQLite's busy timeout, PostgreSQL's lock_timeout); afterwards the connection waits as before. A
// caller that must stay responsive waits in such short steps and decides between two of them, with no
// transaction open, whether to try again. Made and ended outside transactions; a connection that cannot take
// the setting keeps its own.
class ScopedLockWait {
public:
    ScopedLockWait(Database& db, int ms);
    ~ScopedLockWait();
    ScopedLockWait(const ScopedLockWait&) = delete;
    ScopedLockWait& operator=(const ScopedLockWait&) = delete;

    // The connection's own wait, in milliseconds, as it was before (0 when it could not be read).
    int normalWaitMs() const { return normalMs_; }

private:
    void set(const QString& value);

    Database& db_;
    QString previous_;  // the setting as the engine reported it
    int normalMs_ = 0;
    bool changed_ = false;
};

}  // namespace jinlv
