#include "reports/ReportReading.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "store/Database.h"

namespace jinlv {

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
    if (!ok)
        throw DbError(DbError::Kind::Statement, u"报表查询失败"_qs, query.lastError().text(),
                      query.lastError().nativeErrorCode());
    int count = 0;
    const ReportRow current(query);
    while (query.next()) {
        row(current);
        ++count;
    }
    if (query.lastError().isValid())
        throw DbError(DbError::Kind::Statement, u"报表查询失败"_qs, query.lastError().text(),
                      query.lastError().nativeErrorCode());
    return count;
}

RowSet ReadRows(Database& db, const QString& sql, const QVariantList& params) {
    return db.query(sql, params);
}

}  // namespace jinlv
