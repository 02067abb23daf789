/*
 * Undoes the last closing in one transaction. After the same period check as month-end closing, it
 * deletes the open rows and the open period's vouchers. It then stores the previous period as open
 * and relabels that period's filed rows QJ 0.
 */
#include "posting/ReverseClosing.h"

#include "posting/ClosingPeriod.h"
#include "posting/MonthEndClosing.h"
#include "store/Database.h"

namespace jinlv {

namespace {

const QStringList kReopened = {u"Kc_Kczz"_qs, u"Kc_Sljezz"_qs, u"Kc_Kcmx"_qs, u"Xs_Yszz"_qs};

}  // namespace

Outcome ReverseClosing::run(int expectedPeriod) {
    atFirst_ = false;
    reopened_ = 0;
    try {
        Outcome outcome = Outcome::done();
        db_.transaction([&] {
            const ClosingPeriod period = ClosingPeriod::lockOpen(db_);
            if (expectedPeriod != 0 && period.number() != expectedPeriod) {
                outcome = Outcome::refused(PeriodChangedText(expectedPeriod, period.number()));
                return;
            }
            // Returns with outcome still done and nothing written; callers tell this case apart by
            // stoppedAtFirstPeriod.
            if (period.isFirst()) {
                atFirst_ = true;
                return;
            }
            // The open rows go first, so QJ 0 never holds rows of both periods.
            for (const QString& table : kReopened) db_.exec(u"DELETE FROM %1 WHERE QJ = 0"_qs.arg(table));
            db_.exec(u"DELETE FROM Kc_KcPzd WHERE RQ BETWEEN ? AND ?"_qs, {period.start, period.end});
            report(50);
            const int previous = PreviousPeriodNumber(period.number());
            StoreOpenPeriod(db_, previous, period.closingDayOffset);
            for (const QString& table : kReopened)
                db_.exec(u"UPDATE %1 SET QJ = 0 WHERE QJ = ?"_qs.arg(table), {previous});
            reopened_ = previous;
            report(100);
        });
        if (!outcome) reopened_ = 0;
        return outcome;
    } catch (const DbError& e) {
        atFirst_ = false;
        reopened_ = 0;
        return Outcome::refused(u"反结帐没有完成，数据保持原样：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
}

}  // namespace jinlv
