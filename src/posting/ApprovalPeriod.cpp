#include "posting/ApprovalPeriod.h"

#include <QCoreApplication>

#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/LoginContext.h"

namespace jinlv {

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::ApprovalPeriod", text);
}
}  // namespace

bool ApprovalPeriod::contains(const QDate& date) const {
    return InPeriod(date, start, end);
}

QString ApprovalPeriod::outsideMessage() const {
    return tr("开票日期不在当前的会计期间内 ") + u"\n\n"_qs + tr("当前会计期间（") + QString::number(month) +
           tr("）的范围：") + u"\n"_qs + DateToYmd(start) + tr(" 至 ") + DateToYmd(end);
}

ApprovalPeriod ReadApprovalPeriod(const Database& db) {
    QString sql = u"SELECT SYSDATE, SYSVAL FROM SYSFZXX WHERE SYSID = ?"_qs;
    if (db.engine() == Engine::Postgres && db.inTransaction()) sql += u" FOR SHARE"_qs;
    ApprovalPeriod p;
    if (const auto row = db.queryOne(sql, {u"当前会计期"_qs})) {
        p.start = row->date(u"SYSDATE"_qs);
        p.month = static_cast<int>(row->integer(u"SYSVAL"_qs));
        p.end = PeriodEndFor(p.start);
    }
    return p;
}

}  // namespace jinlv
