// The units of work of a Database: write transactions with savepoints inside them, read transactions, the
// hooks that run once the outermost one has ended, and reopening a lost connection between them.
#include <QSqlError>
#include <QSqlQuery>
#include <QtGlobal>

#include "store/Database.h"
#include "store/EngineError.h"
#include "store/StatementCache.h"

namespace jinlv {

namespace {

// Level 1 is the plain BEGIN; savepoints start at level 2, so the first nested level is named
// jinlv_sp2.
QString savepointName(int level) {
    return u"jinlv_sp%1"_qs.arg(level);
}

// An unset, non-numeric or negative variable gives the fallback; 0 is accepted and passed on as it
// is.
int timeoutFromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue(name, &ok);
    return ok && ms >= 0 ? ms : fallback;
}

// On PostgreSQL only SQLSTATE 40001 (serialization failure) and 40P01 (deadlock) are retried; on
// SQLite only the Busy kind is.
bool retryableConflict(Engine engine, const DbError& e) {
    if (engine == Engine::Postgres) return e.code() == u"40001"_qs || e.code() == u"40P01"_qs;
    return e.kind() == DbError::Kind::Busy;
}

}  // namespace

Database::ServerTimeouts Database::serverTimeoutsFromEnvironment() {
    ServerTimeouts t;
    t.lockMs = timeoutFromEnvironment("JINLV_PG_LOCK_TIMEOUT_MS", t.lockMs);
    t.statementMs = timeoutFromEnvironment("JINLV_PG_STATEMENT_TIMEOUT_MS", t.statementMs);
    return t;
}

void Database::setServerTimeouts(const ServerTimeouts& timeouts) {
    timeouts_ = timeouts;
    applySessionSettings();
}

// Session settings are lost with the connection, so reconnect() runs this again.
void Database::applySessionSettings() const {
    if (engine() != Engine::Postgres) return;
    execPlain(u"SET lock_timeout = %1"_qs.arg(timeouts_.lockMs));
    execPlain(u"SET statement_timeout = %1"_qs.arg(timeouts_.statementMs));
}

// Outside a transaction a lost connection is reopened first. Inside one it cannot be, because the
// open transaction went with the old connection.
void Database::execPlain(const QString& sql) const {
    if (depth_ == 0)
        ensureConnected();
    else if (broken_)
        throw DbError(DbError::Kind::ConnectionLost, EngineErrorMessage(DbError::Kind::ConnectionLost));
    QSqlQuery q(db_);
    if (!q.exec(sql)) fail(q.lastError(), sql);
}

void Database::ensureConnected() const {
    if (broken_ && depth_ == 0) reconnect();
}

// The statement cache is cleared before the close, so no statement of the old connection is
// reused.
void Database::reconnect() const {
    cache_->clear();
    db_.close();
    if (!db_.open())
        throw DbError(DbError::Kind::ConnectionLost,
                      u"与数据库服务器的连接断开了，重新连接没有成功，请稍后再试"_qs, db_.lastError().text());
    broken_ = false;
    applySessionSettings();
}

// Outside a transaction the hook runs at once; inside one it is filed under the current level.
void Database::afterCommit(std::function<void()> fn) {
    if (depth_ == 0) {
        fn();
        return;
    }
    hooks_.addAfterCommit(depth_, std::move(fn));
}

// Outside a transaction there is nothing to roll back, so the hook is dropped.
void Database::afterRollback(std::function<void()> fn) {
    if (depth_ > 0) hooks_.addAfterRollback(depth_, std::move(fn));
}

// Hooks run from commit and rollback paths that must not throw; a std::exception from a hook is
// only logged.
void Database::runHooks(bool committed) const noexcept {
    for (const auto& fn : hooks_.takeForEnd(committed)) {
        try {
            fn();
        } catch (const std::exception& e) {
            qWarning("a hook after the end of a transaction failed: %s", e.what());
        }
    }
}

// Only depth 0 sends a real BEGIN and clears doomed_. Deeper calls become savepoints, and these
// are refused inside a read transaction.
int Database::beginLevel() {
    if (depth_ == 0) {
        ensureConnected();
        execPlain(dialect_.beginWrite());
        depth_ = 1;
        readOnly_ = false;
        doomed_ = false;
        return 1;
    }
    if (readOnly_) throw DbError(DbError::Kind::ReadOnly, u"只读的操作中不能写入数据库"_qs);
    const int level = depth_ + 1;
    execPlain(u"SAVEPOINT "_qs + savepointName(level));
    depth_ = level;
    return level;
}

// Commits only the innermost level of a write transaction. A savepoint's release leaves the real
// commit to level 1, which refuses when the connection broke or a savepoint could not be undone.
void Database::commitLevel(int level) {
    if (level != depth_ || readOnly_) return;
    if (level > 1) {
        execPlain(u"RELEASE SAVEPOINT "_qs + savepointName(level));
        hooks_.released(level);
        depth_ = level - 1;
        return;
    }
    if (broken_) {
        rollbackLevel(1);
        throw DbError(DbError::Kind::ConnectionLost, EngineErrorMessage(DbError::Kind::ConnectionLost));
    }
    if (doomed_) {
        rollbackLevel(1);
        throw DbError(DbError::Kind::Statement, u"事务中的一步没能撤销，全部修改都已撤销，请再试一次"_qs);
    }
    QSqlQuery q(db_);
    if (!q.exec(u"COMMIT"_qs)) {
        const QSqlError error = q.lastError();
        const DbError e = EngineError(engine(), error, u"COMMIT"_qs);
        // Lost during COMMIT, the outcome is unknown. No ROLLBACK can be sent, so the depth is
        // reset and the rollback hooks run.
        if (e.kind() == DbError::Kind::ConnectionLost) {
            broken_ = true;
            depth_ = 0;
            runHooks(false);
            throw DbError(DbError::Kind::ConnectionLost,
                          u"保存时与数据库服务器的连接断开了，不能确定修改是否已保存，请查看后再试"_qs,
                          e.engineText(), e.code());
        }
        rollbackLevel(1);
        throw e;
    }
    depth_ = 0;
    runHooks(true);
}

// A savepoint that cannot be rolled back or released sets doomed_, which makes the outermost
// commit roll everything back.
void Database::rollbackLevel(int level) noexcept {
    if (level != depth_ || depth_ == 0) return;
    cache_->finishAll();
    if (level == 1) {
        if (!broken_) QSqlQuery(u"ROLLBACK"_qs, db_);
        depth_ = 0;
        readOnly_ = false;
        runHooks(false);
        return;
    }
    if (!broken_) {
        QSqlQuery q(db_);
        if (!q.exec(u"ROLLBACK TO SAVEPOINT "_qs + savepointName(level)) ||
            !q.exec(u"RELEASE SAVEPOINT "_qs + savepointName(level)))
            doomed_ = true;
    }
    hooks_.rolledBack(level);
    depth_ = level - 1;
}

void Database::beginRead() const {
    ensureConnected();
    execPlain(dialect_.beginRead());
    depth_ = 1;
    readOnly_ = true;
}

// The hooks run as committed: a read-only transaction has no writes to undo.
void Database::endRead() const noexcept {
    if (depth_ != 1 || !readOnly_) return;
    cache_->finishAll();
    // Nothing was written: ending it either way releases the snapshot.
    if (!broken_) QSqlQuery(u"ROLLBACK"_qs, db_);
    depth_ = 0;
    readOnly_ = false;
    runHooks(true);
}

// A nested call is a savepoint with no retry. Only the outermost call retries, up to 3 attempts:
// Busy twice, then success, completes on the third try.
void Database::transaction(const std::function<void()>& fn) {
    if (depth_ > 0) {
        Transaction savepoint(*this);
        fn();
        savepoint.commit();
        return;
    }
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        bool begun = false;
        try {
            Transaction t(*this);
            begun = true;
            fn();
            t.commit();
            return;
        } catch (const DbError& e) {
            if (attempt >= kAttempts) throw;
            // The connection was found lost when the transaction began: nothing was written, so the work is
            // done again on the reopened connection. Lost while writing: the write is refused.
            if (e.kind() == DbError::Kind::ConnectionLost) {
                // begun is false only when beginLevel threw, meaning the reconnect or BEGIN failed
                // before any work.
                if (begun) throw;
                continue;
            }
            if (!retryableConflict(engine(), e)) throw;
        }
    }
}

// Retried once, and only for a lost connection; a nested call just runs fn in the open
// transaction.
void Database::readTransaction(const std::function<void()>& fn) const {
    if (depth_ > 0) {
        fn();
        return;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            ReadTransaction t(*this);
            fn();
            return;
        } catch (const DbError& e) {
            if (e.kind() != DbError::Kind::ConnectionLost || attempt >= 2) throw;
        }
    }
}

Transaction::Transaction(Database& db) : db_(db) {
    level_ = db_.beginLevel();
}

Transaction::~Transaction() {
    if (!done_) db_.rollbackLevel(level_);
}

void Transaction::commit() {
    if (done_) return;
    if (level_ == 1) done_ = true;  // the outermost ends either way: committed, or rolled back by the failure
    db_.commitLevel(level_);
    done_ = true;
}

// Inside any open transaction nothing is begun and owns_ stays false, so the destructor ends
// nothing.
ReadTransaction::ReadTransaction(const Database& db) : db_(db) {
    if (db_.depth_ > 0) return;
    db_.beginRead();
    owns_ = true;
}

ReadTransaction::~ReadTransaction() {
    if (owns_) db_.endRead();
}

}  // namespace jinlv
