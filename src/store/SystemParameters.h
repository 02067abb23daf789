#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

namespace jinlv {

class Database;
class Row;

// One row of SYSFZXX.
struct SystemRow {
    QString SYSID;
    QDate SYSDATE;
    qint64 SYSVAL = 0;
    QString SYSTEXT;
};

// A SYSFZXX row as the database returned it (columns SYSID, SYSDATE, SYSVAL, SYSTEXT).
SystemRow SystemRowFrom(const Row& row);

// The system parameter rows, read once and held for the whole run (the login context's `SystemRows`).
// Reads work on the held rows. Writes go to the database, each in a transaction of its own or a savepoint of
// the caller's; a held row takes the written value only once the outermost transaction has committed, and the
// rows are read again when a write was rolled back, so they never show what the database does not hold.
class SystemParameters {
public:
    explicit SystemParameters(Database& db) : db_(db) {}

    void reload();
    const QVector<SystemRow>& rows() const;
    const SystemRow* find(const QString& name) const;
    bool has(const QString& name) const { return find(name) != nullptr; }

    // `SYSVAL` as an integer; 0 when no row has the name.
    qint64 SysValueOf(const QString& name) const;
    // `SYSTEXT` through the text normaliser (a single blank when empty); empty text when no row has the name.
    QString SysTextOf(const QString& name) const;
    QDate SysDateOf(const QString& name) const;

    // Edits the row's value, adding the row when there is none.
    void SetSysValue(const QString& name, qint64 value);
    void SetSysText(const QString& name, const QString& text);
    void SetSysDate(const QString& name, const QDate& date);
    // Adds 1 to the stock posting sequence ("库存记帐顺序") and returns the new value; 0 when the row is
    // missing.
    qint64 NextPostingSequence();

    Database& database() { return db_; }

private:
    void ensureRow(const QString& name);
    SystemRow* findMutable(const QString& name);
    SystemRow* heldRow(const QString& name);
    // Makes the held row follow a write once it has committed, and the rows be read again if it is rolled
    // back.
    void holdAfterCommit(const QString& name, std::function<void(SystemRow&)> apply);
    void reloadIfStale() const;

    Database& db_;
    mutable QVector<SystemRow> rows_;
    mutable QHash<QString, int> index_;
    mutable bool stale_ = false;
};

}  // namespace jinlv
