#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

#include "store/DbError.h"
#include "store/Dialect.h"
#include "store/RowSet.h"
#include "store/Transaction.h"
#include "store/TransactionHooks.h"

namespace jinlv {

// The one engine interface. Opened by URL:
//   sqlite:/path/LanxDb.db
//   postgresql://user[:password]@host[:port]/database[?keyword=value...]   (any address libpq takes, also
//   postgresql:///database?host=/socket/folder and host=… dbname=… user=…; the password may also come from
//   PGPASSWORD or ~/.pgpass). Every server connection carries the program and the PC as application_name.
// Every outside value is a bound parameter written as `?` in the SQL text.
class Database {
public:
    enum class OpenMode {
        Existing,  // the database must exist and be one of this system (SYSFZXX present)
        Create,    // a new, empty database: the SQLite file must not exist; the server database must be empty
        Any,       // open whatever is there (tests and tools)
    };

    static std::unique_ptr<Database> open(const QString& url, OpenMode mode = OpenMode::Existing);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& url() const { return url_; }
    // Where the data lives, for captions and messages: the file path or user@host/database (no password).
    const QString& location() const { return location_; }
    Engine engine() const { return dialect_.engine(); }
    const Dialect& dialect() const { return dialect_; }

    RowSet query(const QString& sql, const QVariantList& params = {}) const;
    std::optional<Row> queryOne(const QString& sql, const QVariantList& params = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    // Runs a statement and returns the number of rows it changed.
    int exec(const QString& sql, const QVariantList& params = {});
    // Runs a script of statements separated by ';' (quotes and comments respected).
    void execScript(const QString& script);
    static QStringList splitScript(const QString& script);

    bool tableExists(const QString& name) const;
    // True when the database holds no table at all (a server database made for the program, still empty).
    bool holdsNoTable() const;
    QStringList columnsOf(const QString& table) const;

    // Runs fn as one write unit of work; commits when fn returns, rolls back when it throws.
    // The outermost one is tried again (three times in all) when the engine gave up on a conflict with
    // another copy of the program (SQLite: the write lock still held after the busy timeout; PostgreSQL: a
    // serialization failure or deadlock, 40001/40P01) or when the connection turned out to be lost before
    // anything was written. A connection lost while writing refuses the write
    // (DbError::Kind::ConnectionLost); the next use of the database reopens it. Inside an open transaction it
    // is a savepoint: a failure rolls back fn's own writes only and goes on to the caller; the outer
    // transaction keeps its other writes whatever the caller does with the error.
    void transaction(const std::function<void()>& fn);
    // Runs fn as one read unit of work: everything it reads comes from one consistent state, and it never
    // takes the write lock, so it neither waits for nor blocks a writer (SQLite: deferred BEGIN; PostgreSQL:
    // REPEATABLE READ READ ONLY). A lost connection is reopened and fn run once more. Inside another
    // transaction fn just runs. No write transaction may be opened inside it.
    void readTransaction(const std::function<void()>& fn) const;
    bool inTransaction() const { return depth_ > 0; }
    bool inWriteTransaction() const { return depth_ > 0 && !readOnly_; }

    // Values the program holds from the database change only once the outermost transaction has committed.
    // fn runs after the outermost commit when the writes of the current level were kept; it is dropped when
    // they are rolled back. Outside a transaction it runs at once. fn must not throw.
    void afterCommit(std::function<void()> fn);
    // fn runs once the outermost transaction has ended when the writes of the current level were rolled back
    // (by their savepoint or with the whole transaction): a holder re-reads what it may have believed.
    // Outside a transaction it is dropped. fn must not throw.
    void afterRollback(std::function<void()> fn);

    // PostgreSQL: how long a statement waits for a row another connection has locked, and how long one
    // statement may run, before it gives up with DbError::Kind::Busy. Set on every (re)connection. Defaults
    // 10 s and 60 s; the environment variables JINLV_PG_LOCK_TIMEOUT_MS and JINLV_PG_STATEMENT_TIMEOUT_MS
    // (milliseconds, 0 = no limit) override them for every connection the program opens.
    struct ServerTimeouts {
        int lockMs = 10000;
        int statementMs = 60000;
    };
    static ServerTimeouts serverTimeoutsFromEnvironment();
    void setServerTimeouts(const ServerTimeouts& timeouts);
    const ServerTimeouts& serverTimeouts() const { return timeouts_; }

    // Prepared statements held for this connection (bounded, least recently used go first).
    int cachedStatementCount() const;

    QSqlDatabase& connection() { return db_; }

private:
    friend class Transaction;
    friend class ReadTransaction;
    Database(QString url, Engine engine);
    int beginLevel();
    void commitLevel(int level);
    void rollbackLevel(int level) noexcept;
    void beginRead() const;
    void endRead() const noexcept;
    void runHooks(bool committed) const noexcept;
    void ensureConnected() const;
    void reconnect() const;
    void applySessionSettings() const;
    // Runs a statement that takes no parameters and is not cached (BEGIN, SAVEPOINT, SET ...).
    void execPlain(const QString& sql) const;
    [[noreturn]] void fail(const class QSqlError& error, const QString& sql) const;
    // PostgreSQL: libpq found the connection gone (a failure that came without a SQLSTATE).
    bool serverConnectionBad() const;
    class QSqlQuery& prepared(const QString& sql) const;
    // Binds and executes a cached statement; throws a DbError on failure.
    class QSqlQuery& run(const QString& sql, const QVariantList& params) const;
    RowSet queryOnce(const QString& sql, const QVariantList& params) const;

    QString url_;
    QString location_;
    QString connectionName_;
    Dialect dialect_;
    mutable QSqlDatabase db_;
    mutable int depth_ = 0;          // 1: the outermost transaction; 2, 3 ...: savepoints inside it
    mutable bool readOnly_ = false;  // the outermost transaction is a read transaction
    mutable bool broken_ = false;    // the connection was lost; reopened when no transaction is open
    mutable bool doomed_ = false;    // a savepoint could not be rolled back: the outermost cannot commit
    mutable TransactionHooks hooks_;
    ServerTimeouts timeouts_ = serverTimeoutsFromEnvironment();
    mutable std::unique_ptr<class StatementCache> cache_;
};

}  // namespace jinlv
