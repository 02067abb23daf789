/*
 * Turns one RecordWrite into SQL against an open transaction and reports what happened.
 * WriteRecord writes the header row first and then its line tables, in that order. For Edit and
 * Delete it adds conditions to the WHERE clause so that the header matches only the row as it was
 * read: the same row version and, for guarded documents, a still-entered status. When no header
 * row matches, nothing else is written, and missingRowStatus runs one more query to tell Gone,
 * Approved or Changed apart. Line rows are inserted in batches by insertLines.
 */
#include "docframe/RecordWrite.h"

#include <algorithm>

#include "store/Database.h"
#include "store/Numbering.h"

namespace jinlv {

namespace {

// The placeholder list for n bound values, e.g. n = 3 gives "?, ?, ?"; n = 0 gives an empty
// string.
QString marks(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << u"?"_qs;
    return out.join(u", "_qs);
}

// The place of a column in a list, whatever its spelling; -1 when it is not there.
qsizetype columnIndex(const QStringList& columns, const QString& name) {
    // Matches case-insensitively, so a key field spelled "Djbh" finds the column "DJBH" and the
    // typed key is not added a second time.
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// A write is guarded only when a status column is set; the entered value is not checked here.
bool guarded(const RecordWrite& w) {
    return !w.statusColumn.isEmpty();
}

// Why an UPDATE or DELETE of the row found nothing.
RecordWriteResult::Status missingRowStatus(const Database& db, const RecordWrite& w) {
    // Unguarded writes use "1 = 1", so ENTERED is always 1 and an existing row is reported as
    // Changed, never Approved.
    const QString entered = guarded(w) ? EnteredCondition(w.statusColumn, w.enteredStatus) : u"1 = 1"_qs;
    const auto row =
        db.queryOne(u"SELECT CASE WHEN "_qs + entered + u" THEN 1 ELSE 0 END AS ENTERED FROM "_qs + w.table +
                        u" WHERE "_qs + w.keyField + u" = ?"_qs,
                    {w.key});
    // No row under the number means it was deleted or renumbered since it was read.
    if (!row) return RecordWriteResult::Status::Gone;
    if (row->value(u"ENTERED"_qs).toInt() == 0) return RecordWriteResult::Status::Approved;
    return RecordWriteResult::Status::Changed;
}

// Values bound by one INSERT: a few hundred, well inside both engines' limits.
constexpr int kValuesPerInsert = 900;

// Several rows per statement: a document of thousands of lines is a few statements, not one per line.
void insertLines(Database& db, const RecordLines& lines, const QVariant& key) {
    if (lines.rows.isEmpty()) return;
    const int perRow = int(lines.columns.size()) + 1;
    // Example: 3 columns give perRow 4, so 900 / 4 = 225 rows go into each statement, and 500
    // lines take three statements (225, 225, 50). std::max keeps at least one row per statement
    // when a table has more than 900 columns.
    const int rowsPerInsert = std::max(1, kValuesPerInsert / perRow);
    const QString head = u"INSERT INTO "_qs + lines.table + u" ("_qs + lines.headerColumn +
                         (lines.columns.isEmpty() ? QString() : u", "_qs + lines.columns.join(u", "_qs)) +
                         u") VALUES "_qs;
    const QString oneRow = u'(' + marks(perRow) + u')';
    QVariantList params;
    for (qsizetype first = 0; first < lines.rows.size(); first += rowsPerInsert) {
        const qsizetype count = std::min<qsizetype>(rowsPerInsert, lines.rows.size() - first);
        QStringList rows;
        params.clear();
        params.reserve(count * perRow);
        for (qsizetype i = first; i < first + count; ++i) {
            rows << oneRow;
            // The header key comes first in each row's values, matching headerColumn at the head
            // of the column list.
            params << key;
            params += lines.rows.at(i);
        }
        db.exec(head + rows.join(u", "_qs), params);
    }
}

void deleteLines(Database& db, const RecordLines& lines, const QVariant& key) {
    db.exec(u"DELETE FROM "_qs + lines.table + u" WHERE "_qs + lines.headerColumn + u" = ?"_qs, {key});
}

}  // namespace

QString EnteredCondition(const QString& statusColumn, const QString& enteredStatus) {
    // NULL counts as entered: with column XSZT and value 0 this gives "COALESCE(XSZT, 0) = 0",
    // which holds for 0 and for NULL.
    return u"COALESCE("_qs + statusColumn + u", "_qs + enteredStatus + u") = "_qs + enteredStatus;
}

QString RowVersionIncrement() {
    return RowVersionColumn() + u" = COALESCE("_qs + RowVersionColumn() + u", 0) + 1"_qs;
}

RecordWriteResult WriteRecord(Database& db, const RecordWrite& w) {
    RecordWriteResult result;
    const bool versioned = w.rowVersion >= 0;
    // An Edit or Delete matches the row only as it was read: the same version, and a document still entered.
    QString asRead = versioned ? u" AND COALESCE("_qs + RowVersionColumn() + u", 0) = ?"_qs : QString();
    // Both conditions are appended after "key = ?", so their placeholders follow the key in
    // keyParams, with the version last.
    if (guarded(w)) asRead += u" AND "_qs + EnteredCondition(w.statusColumn, w.enteredStatus);
    QVariantList keyParams{w.key};
    if (versioned) keyParams << w.rowVersion;

    switch (w.kind) {
        case RecordWrite::Kind::Add: {
            QStringList columns = w.columns;
            QVariantList values = w.values;
            if (!w.numberingKind.isEmpty()) {
                // The counter's number replaces any typed key, and it is taken inside the caller's
                // transaction, so a rollback also undoes the take.
                result.key = TakeNumber(db, w.numberingKind);
                const qsizetype at = columnIndex(columns, w.keyField);
                if (at >= 0) {
                    values[at] = result.key;
                } else {
                    columns << w.keyField;
                    values << result.key;
                }
            } else {
                const qsizetype at = columnIndex(columns, w.keyField);
                if (at >= 0) result.key = values.at(at);
            }
            // Refuses an Add whose key is missing, NULL or empty text before anything is written.
            if (!result.key.isValid() || result.key.isNull() || result.key.toString().isEmpty())
                throw DbError(DbError::Kind::Statement, u"新记录没有 %1"_qs.arg(w.keyField));
            db.exec(u"INSERT INTO "_qs + w.table + u" ("_qs + columns.join(u", "_qs) + u") VALUES ("_qs +
                        marks(int(columns.size())) + u')',
                    values);
            // Add only inserts lines; no old lines are deleted for a new key.
            for (const RecordLines& l : w.lines) insertLines(db, l, result.key);
            return result;
        }
        case RecordWrite::Kind::Edit: {
            QStringList sets;
            for (const QString& c : w.columns) sets << c + u" = ?"_qs;
            if (versioned) sets << RowVersionIncrement();
            // With no columns and no version, a self-assignment keeps the UPDATE well formed, so
            // it still checks that the row is there as read.
            if (sets.isEmpty()) sets << w.keyField + u" = "_qs + w.keyField;
            const int changed = db.exec(u"UPDATE "_qs + w.table + u" SET "_qs + sets.join(u", "_qs) +
                                            u" WHERE "_qs + w.keyField + u" = ?"_qs + asRead,
                                        w.values + keyParams);
            if (changed == 0) {
                result.status = missingRowStatus(db, w);
                return result;
            }
            const qsizetype at = columnIndex(w.columns, w.keyField);
            // When the key column itself was edited, the lines move to the new number: old lines
            // are deleted under w.key and reinserted under result.key.
            result.key = at >= 0 ? w.values.at(at) : w.key;
            for (const RecordLines& l : w.lines) {
                deleteLines(db, l, w.key);
                insertLines(db, l, result.key);
            }
            return result;
        }
        case RecordWrite::Kind::Delete: {
            const int deleted = db.exec(
                u"DELETE FROM "_qs + w.table + u" WHERE "_qs + w.keyField + u" = ?"_qs + asRead, keyParams);
            if (deleted == 0) {
                result.status = missingRowStatus(db, w);
                return result;
            }
            // Lines are deleted only after the header delete matched, so a refused delete leaves
            // them untouched.
            for (const RecordLines& l : w.lines) deleteLines(db, l, w.key);
            result.key = w.key;
            return result;
        }
    }
    return result;
}

}  // namespace jinlv
