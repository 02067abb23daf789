/*
 * Reads the open period with a shared hold on its row and keeps its start, end and month.
 * contains() asks InPeriod about those bounds, and the outside message formats both dates through
 * DateToYmd.
 */
#include "posting/ApprovalPeriod.h"

#include <QCoreApplication>

#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/OpenPeriod.h"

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
    const OpenPeriod open = ReadOpenPeriod(db, PeriodRowHold::Shared);
    return ApprovalPeriod{open.start, open.end, open.month};
}

}  // namespace jinlv
