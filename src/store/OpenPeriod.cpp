#include "store/OpenPeriod.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv {

QString OpenPeriod::monthText() const {
    return month < 10 ? u"0"_qs + QString::number(month) : QString::number(month);
}

bool OpenPeriod::contains(const QDate& date) const {
    return InPeriod(date, start, end);
}

QDate PeriodEndFor(const QDate& start) {
    if (!start.isValid()) return {};
    const QDate firstOfNext = QDate(start.year(), start.month(), 1).addMonths(1);
    return firstOfNext.addDays(start.day() - 1).addDays(-1);
}

OpenPeriod OpenPeriodFromRow(const SystemRow& row) {
    OpenPeriod p;
    p.start = row.SYSDATE;
    p.end = PeriodEndFor(p.start);
    p.month = static_cast<int>(row.SYSVAL);
    p.year = row.SYSTEXT.trimmed();
    return p;
}

OpenPeriod ReadOpenPeriod(const Database& db, PeriodRowHold hold) {
    QString sql = u"SELECT SYSID, SYSDATE, SYSVAL, SYSTEXT FROM SYSFZXX WHERE SYSID = ?"_qs;
    if (hold == PeriodRowHold::Shared && db.engine() == Engine::Postgres && db.inTransaction())
        sql += u" FOR SHARE"_qs;
    const auto row = db.queryOne(sql, {u"当前会计期"_qs});
    if (!row) return {};
    return OpenPeriodFromRow(SystemRowFrom(*row));
}

}  // namespace jinlv
