/*
 * Reads the selection lists. Each list begins with ReportRequest::kAll, followed by the query's
 * values in query order.
 */
#include "reports/ReportChoices.h"

#include "reports/ReportReading.h"
#include "reports/ReportRequest.h"
#include "store/Database.h"

namespace jinlv {

namespace {
QStringList headedList(Database& db, const QString& sql) {
    QStringList list{ReportRequest::kAll};
    for (const Row& row : ReadRows(db, sql, {})) {
        const QString value = row.value(0).toString().trimmed();
        // Values are trimmed before comparison, so blanks and repeats are dropped. For example, "A
        // " after "A" is skipped, and the first occurrence is kept.
        if (!value.isEmpty() && !list.contains(value)) list << value;
    }
    return list;
}
}  // namespace

QStringList WarehouseChoices(Database& db) {
    return headedList(db, u"SELECT HWMC FROM Kc_Hwmc ORDER BY HWMC"_qs);
}

QStringList CategoryChoices(Database& db) {
    return headedList(db, u"SELECT SPLB FROM FZSPLB WHERE COALESCE(QS, 0) = 0 ORDER BY SPLB"_qs);
}

QStringList ColourChoices(Database& db) {
    return headedList(db, u"SELECT SPYS FROM FzSpys ORDER BY SPYS"_qs);
}

}  // namespace jinlv
