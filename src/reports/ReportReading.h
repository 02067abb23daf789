#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

#include "store/RowSet.h"

class QSqlQuery;

namespace jinlv {

class Database;

// Runs a report's reading as one read transaction of the store: everything it reads comes from one consistent
// state, and it neither waits for nor blocks a writer on another PC. A failure reaches the caller as a
// DbError whose text is the operator's reason in Chinese and nothing else; the engine's words, its code and
// the SQL go to the log category "jinlv.reports" (info messages, off unless
// QT_LOGGING_RULES="jinlv.reports.info=true"). Inside a transaction already open, `read` just runs and its
// failure is left to whoever opened it.
void ReadReport(Database& db, const std::function<void()>& read);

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
// writes; the report's entry (RunReport, QueryRanking) runs it inside ReadReport. Throws the store's DbError
// (EngineError: the operator's words apart from the engine's and the SQL) when the database refuses it.
int ForEachRow(Database& db, const QString& sql, const QVariantList& params,
               const std::function<void(const ReportRow&)>& row);

// A small result held whole (the dialogs' lists), read as ReadReport reads.
RowSet ReadRows(Database& db, const QString& sql, const QVariantList& params);

}  // namespace jinlv
