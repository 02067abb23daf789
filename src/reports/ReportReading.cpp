/*
 * Runs report reads inside one read transaction and turns a failed read into a DbError that
 * carries only the operator's Chinese reason, while the engine's details go to the log. ForEachRow
 * streams a forward-only prepared query and hands each row to a callback through one ReportRow
 * view that follows the query. ReadRows instead collects a whole RowSet through ReadReport.
 */
#include "reports/ReportReading.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "store/Database.h"
#include "store/EngineError.h"

namespace jinlv {

namespace {
// Where a failed report query leaves what only a developer reads: off unless asked for.
Q_LOGGING_CATEGORY(reportLog, "jinlv.reports", QtWarningMsg)
}  // namespace

void ReadReport(Database& db, const std::function<void()>& read) {
    // The outer transaction owns failure handling, so here the callback runs bare and any
    // exception passes through untouched.
    if (db.inTransaction()) {
        read();
        return;
    }
    try {
        db.readTransaction(read);
    } catch (const DbError& e) {
        qCInfo(reportLog).noquote() << "report reading failed, code" << e.code()
                                    << "engine:" << e.engineText() << "statement:" << e.statement();
        // Kind and code are kept; the statement is passed empty, so the SQL stays in the log only.
        throw DbError(e.kind(), u"报表查询失败：%1"_qs.arg(e.message()), {}, e.code());
    }
}

QVariant ReportRow::value(int i) const {
    return query_.value(i);
}
bool ReportRow::isNull(int i) const {
    return query_.isNull(i);
}
int ReportRow::indexOf(const QString& name) const {
    return query_.record().indexOf(name);
}

int ForEachRow(Database& db, const QString& sql, const QVariantList& params,
               const std::function<void(const ReportRow&)>& row) {
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
        ok = query.exec();
    }
    if (!ok) throw EngineError(db.engine(), query.lastError(), sql);
    int count = 0;
    // One view serves every row: each next() moves what it reads, so a callback must not keep it.
    const ReportRow current(query);
    while (query.next()) {
        row(current);
        ++count;
    }
    // next() returns false both at the end and on a fetch error; lastError tells the two apart.
    if (query.lastError().isValid()) throw EngineError(db.engine(), query.lastError(), sql);
    return count;
}

RowSet ReadRows(Database& db, const QString& sql, const QVariantList& params) {
    RowSet rows;
    ReadReport(db, [&] { rows = db.query(sql, params); });
    return rows;
}

}  // namespace jinlv
