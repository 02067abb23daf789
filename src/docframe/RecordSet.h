#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <optional>

#include "docframe/RecordWrite.h"
#include "docframe/WhereClause.h"
#include "store/RowSet.h"

namespace jinlv {

class Database;

// The rows of one query with a current position, as the record screens browse and edit them.
//
// Opening reads only the key of every row, in the query's order; the current row is read whole when it is
// needed. So a list of a hundred thousand headers opens as fast as its keys can be read and every move costs
// one indexed read. New rows are appended at the end and edited rows stay where they were until the next
// open, as a screen expects after saving. Writes go to one table, named with its unique key field.
class RecordSet {
public:
    enum class EditMode { None, Adding, Editing };

    explicit RecordSet(Database& db) : db_(db) {}

    Database& db() { return db_; }
    // The table that add, edit and delete write, and its unique key field.
    void setTable(const QString& table, const QString& keyField);
    const QString& table() const { return table_; }
    const QString& keyField() const { return keyField_; }
    // Document headers: the column of the approval state and its value while the document is entered (an SQL
    // constant, e.g. "XSZT" and "0"). An edit or delete then stores only while the row is still entered, and
    // currentIsEntered() tells the state of the current row as read.
    void setEnteredStatus(const QString& statusColumn, const QString& enteredStatus) {
        statusColumn_ = statusColumn;
        enteredStatus_ = enteredStatus;
        invalidate();
    }

    // Runs `selectFrom` (SELECT list and FROM clause) + where + " " + order. Throws DbError.
    void open(const QString& selectFrom, const WhereClause& where, const QString& order);
    bool isOpen() const { return open_; }

    int count() const { return keys_.size(); }
    // -1 before the first row, count() after the last one, otherwise the 0-based row.
    int position() const { return position_; }
    bool isBof() const { return position_ < 0; }
    bool isEof() const { return position_ >= count(); }
    void moveFirst() { moveTo(count() > 0 ? 0 : -1); }
    void moveLast() { moveTo(count() - 1); }
    void moveNext();
    void movePrevious();
    // Moves to a 0-based row (clamped into BOF/EOF).
    void moveTo(int row);

    // The current row as stored (an empty row at BOF, EOF or on an empty set). Throws DbError.
    const Row& current() const;
    QVariant keyAt(int row) const { return keys_.value(row); }

    // Starts a new row or a change of the current one; setField collects the values. Nothing is written here:
    // pendingWrite() hands the collected values to the store step as a plain value, and stored() takes its
    // result back.
    void addNew();
    void edit();
    EditMode editMode() const { return editMode_; }
    void setField(const QString& name, const QVariant& value);
    // The pending value while adding or editing, otherwise (or when not set) the current row's value.
    QVariant field(const QString& name) const;
    void cancelUpdate();

    // Whether the table counts the changes of its rows (the column ROWVER).
    bool hasRowVersion() const;
    // The current row's version as read with it; -1 without a row version or without a current row.
    qint64 currentVersion() const;
    // Forgets the current row as read, so that current() reads it again.
    void reread() const { invalidate(); }
    // Whether the current row was found when it was (re)read.
    bool currentExists() const { return current().has(keyField_); }
    // Whether the current row, as read, is an entered document (always true without setEnteredStatus).
    bool currentIsEntered() const;

    // The write of the pending row (adding or editing, with the version the edit started from), and of the
    // deletion of the current row (with the version shown).
    RecordWrite pendingWrite(qint64 versionAsRead) const;
    RecordWrite deleteWrite() const;
    // The store step's result: an added row becomes the last one and current, an edited row keeps its place
    // (with its new number), a deleted row leaves the set with the position on its place (a following
    // moveNext lands on the row after it). The pending values are cleared.
    void stored(const RecordWrite& write, const RecordWriteResult& result);
    // A row found gone: it leaves the set as a deleted one does.
    void dropCurrent();

    // The keys and position, kept before a write so that a rolled-back write can be forgotten.
    struct Snapshot {
        QVector<QVariant> keys;
        int position = -1;
        bool onDeletedRow = false;
    };
    Snapshot snapshot() const { return {keys_, position_, onDeletedRow_}; }
    void restore(const Snapshot& s);

private:
    QString columnName(const QString& name) const;  // the table's own spelling; throws for a field it lacks
    QString currentRowSql() const;
    void clearPending();
    void invalidate() const { cached_.reset(); }

    Database& db_;
    QString table_;
    QString keyField_;
    QString statusColumn_;
    QString enteredStatus_;
    QString selectFrom_;
    bool open_ = false;
    QVector<QVariant> keys_;
    int position_ = -1;
    bool onDeletedRow_ = false;  // the current row was deleted: position_ is the row after it
    mutable std::optional<Row> cached_;
    mutable int cachedPosition_ = -1;
    EditMode editMode_ = EditMode::None;
    QStringList pendingOrder_;
    QHash<QString, QVariant> pending_;         // by lower-case field name
    mutable QHash<QString, QString> columns_;  // lower-case → the table's spelling
};

// Where the FROM clause of a SELECT statement starts (outside quotes and brackets), or -1.
int FromClauseStart(const QString& selectFrom);

}  // namespace jinlv
