#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

#include "store/RowSet.h"

class QSqlQuery;

namespace jinlv {

class Database;

// One row of a report query, as the engine delivers it; valid only inside the callback that receives it.
class ReportRow {
public:
    explicit ReportRow(const QSqlQuery& query) : query_(query) {}
    QVariant value(int i) const;
    bool isNull(int i) const;
    // The position of a selected column (case does not matter); -1 when absent.
    int indexOf(const QString& name) const;

private:
    const QSqlQuery& query_;
};

// Runs one report query and hands its rows to `row` one by one, in order, without holding the whole result:
// a month of lines streams through in constant memory. Returns the number of rows. A report reads, it never
// writes: the query is a single statement, which each engine answers from one consistent snapshot, so it
// neither waits for nor blocks a till or a save on another PC. Throws DbError when the database refuses it.
int ForEachRow(Database& db, const QString& sql, const QVariantList& params,
               const std::function<void(const ReportRow&)>& row);

// A small result held whole (the dialogs' lists).
RowSet ReadRows(Database& db, const QString& sql, const QVariantList& params);

}  // namespace jinlv
