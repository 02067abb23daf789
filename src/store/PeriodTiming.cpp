#include "store/PeriodTiming.h"

#include <QCoreApplication>

#include "store/CommonRoutines.h"
#include "store/OpenPeriod.h"

namespace jinlv {

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::PeriodTiming", text);
}
}  // namespace

QString PeriodTiming::earlyClosingWarning() const {
    return tr("本期到 %1 结束，还有 %2 天。现在结转后本期的单据和零售将不能再开。")
        .arg(DateToYmd(end))
        .arg(daysLeft);
}

QString PeriodTiming::earlyClosingQuestion() const {
    return earlyClosingWarning() + tr("确定要结转吗？");
}

QString PeriodTiming::endedNotice() const {
    return tr("当前会计期间 %1 已结束，请做每月结转").arg(period);
}

PeriodTiming PeriodTimingOf(const OpenPeriod& period, const QDate& today) {
    PeriodTiming t;
    if (!period.isValid()) return t;
    t.period = period.year + u'/' + period.monthText();
    t.end = period.end;
    t.daysLeft = today.daysTo(period.end);
    return t;
}

PeriodTiming ReadPeriodTiming(const Database& db, const QDate& today) {
    return PeriodTimingOf(ReadOpenPeriod(db), today);
}

}  // namespace jinlv
