#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace jinlv {

class Database;

// The lines a record owns in one table, identified there by the record's number in `headerColumn`.
struct RecordLines {
    QString table;
    QString headerColumn;
    QStringList columns;         // the columns of every row, besides headerColumn
    QVector<QVariantList> rows;  // one value per column, in that order
};

// Everything a navigator save or delete stores, as plain values: the check step (the screen's events, its
// questions and messages) builds it before any transaction; the store step (WriteRecord) writes it in one
// short transaction and sees nothing but this value and the database. So no store step can ever wait for a
// person.
struct RecordWrite {
    enum class Kind { Add, Edit, Delete };

    Kind kind = Kind::Add;
    QString table;     // the header table
    QString keyField;  // its unique number column
    QVariant key;      // Edit and Delete: the number as read
    // Edit and Delete: the row version as read; -1 when the table has no row version (then only a row that is
    // gone is noticed).
    qint64 rowVersion = -1;
    // Edit and Delete of a document header: the column holding its approval state and the value (an SQL
    // constant of the kind's table, "0" or "FALSE") of an entered, unapproved document. The row is written
    // only while it still holds that value (NULL counts as entered); empty for records without approval.
    QString statusColumn;
    QString enteredStatus;
    // Add: the counter whose next number becomes the key, taken inside the transaction; empty when `fields`
    // hold the key.
    QString numberingKind;
    QStringList columns;  // the header's columns written (Add, Edit), in the table's spelling
    QVariantList values;  // one per column
    // Add and Edit: every table listed loses the record's old lines and gets these rows. Delete: the record's
    // lines are deleted from every table listed (rows are ignored).
    QVector<RecordLines> lines;
};

// What the store step did.
struct RecordWriteResult {
    enum class Status {
        Stored,    // written and committed by the caller
        Gone,      // Edit/Delete: no row has the number any more
        Changed,   // Edit/Delete: the row was changed since it was read
        Approved,  // Edit/Delete: the document was approved (its status is no longer the entered one)
    };
    Status status = Status::Stored;
    QVariant key;  // the number stored (Add: the typed or the counter's number)
};

// The column that counts the changes of a row the navigator edits. Every UPDATE of such a table adds 1.
inline QString RowVersionColumn() {
    return QStringLiteral("ROWVER");
}

// The condition that holds while a row's `statusColumn` is `enteredStatus` or NULL (an entered document).
QString EnteredCondition(const QString& statusColumn, const QString& enteredStatus);

// The assignment that counts one change of a row: "ROWVER = COALESCE(ROWVER, 0) + 1", so that a row written
// without a version (NULL) counts too.
QString RowVersionIncrement();

// The store step: writes `write` with the open transaction of `db` (the caller opens and commits it). Returns
// Gone, Approved or Changed without writing anything, lines included, when the row is not as read; throws
// DbError when the engine refuses.
RecordWriteResult WriteRecord(Database& db, const RecordWrite& write);

}  // namespace jinlv
