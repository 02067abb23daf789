#include "reports/ReportReading.h"

#include "store/Database.h"

namespace jinlv {

RowSet ReadRows(Database& db, const QString& sql, const QVariantList& params) {
    return db.query(sql, params);
}

}  // namespace jinlv
