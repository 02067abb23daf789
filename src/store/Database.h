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

namespace jinlv {

// The one engine interface. Opened by URL:
//   sqlite:/path/LanxDb.db
//   postgresql://user[:password]@host[:port]/database   (password may also come from PGPASSWORD or ~/.pgpass)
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
    QStringList columnsOf(const QString& table) const;

    // Runs fn inside one transaction; commits when fn returns, rolls back when it throws.
    // On PostgreSQL a serialization failure or deadlock is retried a few times.
    // Inside an open transaction it joins the outer one.
    void transaction(const std::function<void()>& fn);
    bool inTransaction() const { return depth_ > 0; }

    QSqlDatabase& connection() { return db_; }

private:
    friend class Transaction;
    Database(QString url, Engine engine);
    void begin();
    void commit();
    void rollback();
    [[noreturn]] void fail(const class QSqlError& error, const QString& sql) const;
    class QSqlQuery& prepared(const QString& sql) const;
    // Binds and executes a cached statement; throws a DbError on failure.
    class QSqlQuery& run(const QString& sql, const QVariantList& params) const;

    QString url_;
    QString location_;
    QString connectionName_;
    Dialect dialect_;
    QSqlDatabase db_;
    int depth_ = 0;
    mutable std::unique_ptr<struct StatementCache> cache_;
};

// RAII transaction: rolls back in its destructor unless commit() was called. Nested ones join the outer.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace jinlv
