#pragma once

#include <QString>
#include <QVector>

namespace jinlv {

class Database;

// Data type codes of the query definitions.
enum QueryFieldType { FieldYesNo = 1, FieldCurrency = 5, FieldNumber = 7, FieldDate = 8, FieldText = 10 };

// One selected column of a record query (a row of SYS_BBCX4).
struct QueryColumn {
    QString FieldName;
    QString CfieldName;  // caption
    QString TableName;
    QString CTableName;  // table caption
    int FieldType = 0;

    QString qualifiedName() const { return TableName + u'.' + FieldName; }
    // How the condition builder lists the column: table caption "." column caption.
    QString conditionCaption() const { return CTableName + u'.' + CfieldName; }
};

// The selected columns of query `cxmc`, in their order (RS_Cx). Columns whose table or field name is not a
// plain name are left out, so that a damaged definition cannot put anything but a column into the statement.
QVector<QueryColumn> LoadQueryColumns(const Database& db, const QString& cxmc);
// The FROM clause (JoinStr) of query `cxmc`; empty when the query is unknown.
QString LoadQueryJoin(const Database& db, const QString& cxmc);
bool IsPlainName(const QString& name);

}  // namespace jinlv
