/*
 * Reads a record query's selected column definitions and its FROM clause from the query definition
 * tables. A column is kept only when both its field and table names are plain identifiers.
 */
#include "docframe/QueryColumn.h"

#include <QRegularExpression>

#include "store/Database.h"

namespace jinlv {

bool IsPlainName(const QString& name) {
    // "PartNumber" and "_x1" pass. "a.b", "x y" and a name starting with a digit fail.
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_qs);
    return plain.match(name).hasMatch();
}

QVector<QueryColumn> LoadQueryColumns(const Database& db, const QString& cxmc) {
    const RowSet rows = db.query(
        u"SELECT FieldName, CfieldName, TableName, CTableName, FieldType FROM SYS_BBCX4 "
        "WHERE BbcxName = ? AND Selected = 1 ORDER BY SX"_qs,
        {cxmc});
    QVector<QueryColumn> out;
    for (const Row& r : rows) {
        QueryColumn c{r.trimmed(u"FieldName"_qs), r.trimmed(u"CfieldName"_qs), r.trimmed(u"TableName"_qs),
                      r.trimmed(u"CTableName"_qs), static_cast<int>(r.integer(u"FieldType"_qs))};
        // A row failing either check is dropped silently; the remaining columns keep their SX
        // order.
        if (IsPlainName(c.FieldName) && IsPlainName(c.TableName)) out << c;
    }
    return out;
}

QString LoadQueryJoin(const Database& db, const QString& cxmc) {
    return db.scalar(u"SELECT JoinStr FROM SYS_BBCX1 WHERE BbcxName = ?"_qs, {cxmc}).toString();
}

}  // namespace jinlv
