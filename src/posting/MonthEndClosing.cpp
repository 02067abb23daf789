/*
 * Month-end closing: run locks the open period, checks it and stores the next period as open.
 * fileAndRoll then files and rolls each ledger, all in one transaction. The closed and opened
 * periods are kept for the caller and reset to 0 on any refusal or failure.
 */
#include "posting/MonthEndClosing.h"

#include "posting/ClosingPeriod.h"
#include "store/Database.h"

namespace jinlv {

namespace {

// A quantity is zero when it rounds to zero at the four decimals quantities are kept to.
const QString kNewOpeningQty = u"(QCSL + LRSL - LCSL)"_qs;

const QString kSljezzColumns =
    u"SPBH, QCSL, QCDJ, QCJE, LRSL, LRDJ, LRJE, LCSL, LCDJ, LCJE, JYSL, JYDJ, JYJE, JHDJ, JCSL, JRSL, FPSL"_qs;
const QString kKczzColumns =
    u"HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, QCSL, QCDJ, QCJE, LRSL, LRJE, LCSL, LCJE, FPSL"_qs;
const QString kYszzColumns = u"KHBH, QCYE, DDJE, XHJE, XHSE, XTJE, XTSE, YSJE, YSJS, XJYH, YSZK, XSZR"_qs;

QString fileStatement(const QString& table, const QString& columns) {
    // Copies each open row (QJ 0) under the bound period number and leaves the open row in place
    // to be rolled.
    return u"INSERT INTO %1 (QJ, %2) SELECT ?, %2 FROM %1 WHERE QJ = 0"_qs.arg(table, columns);
}

}  // namespace

QString PeriodChangedText(int shown, int stored) {
    // The first arg fills %1 with the stored period and the second fills %2 with the shown one.
    return u"当前会计期已被其他电脑改为 %1（本窗口显示的是 %2），请关闭窗口后重新打开。"_qs.arg(stored).arg(
        shown);
}

Outcome MonthEndClosing::run(int expectedPeriod) {
    try {
        Outcome outcome = Outcome::done();
        db_.transaction([&] {
            const ClosingPeriod period = ClosingPeriod::lockOpen(db_);
            // The check comes after the lock and before any write, so a refusal changes nothing.
            if (expectedPeriod != 0 && period.number() != expectedPeriod) {
                outcome = Outcome::refused(PeriodChangedText(expectedPeriod, period.number()));
                return;
            }
            closed_ = period.number();
            opened_ = NextPeriodNumber(closed_);
            StoreOpenPeriod(db_, opened_, period.closingDayOffset);
            report(10);
            fileAndRoll(closed_);
        });
        if (!outcome) closed_ = opened_ = 0;
        return outcome;
    } catch (const DbError& e) {
        closed_ = opened_ = 0;
        return Outcome::refused(u"月结没有完成，数据保持原样：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
}

// Each table is filed before it is rolled, so the filed copy keeps the closing figures.
void MonthEndClosing::fileAndRoll(int closed) {
    // Every right-hand side reads the row as it was before the statement.
    db_.exec(fileStatement(u"Kc_Sljezz"_qs, kSljezzColumns), {closed});
    // An opening quantity that rounds to 0 gets price 0 instead of a division. Otherwise, e.g., 10
    // + 5 - 3 = 12 and 100 + 50 - 30 = 120 give QCDJ 10.
    db_.exec(
        u"UPDATE Kc_Sljezz SET QCSL = %1, QCJE = QCJE + LRJE - LCJE, "
        "QCDJ = CASE WHEN ABS(%1) < 0.00005 THEN 0 ELSE ROUND(CAST((QCJE + LRJE - LCJE) / %1 AS NUMERIC), 4) "
        "END, "
        "LRSL = 0, LCSL = 0, LRJE = 0, LCJE = 0 WHERE QJ = 0"_qs.arg(kNewOpeningQty));
    report(30);
    db_.exec(fileStatement(u"Kc_Kczz"_qs, kKczzColumns), {closed});
    // Keeps QCDJ and derives the opening amount from it, e.g. 12 at 2.5 gives QCJE 30.
    db_.exec(
        u"UPDATE Kc_Kczz SET QCSL = %1, QCJE = ROUND(CAST(%1 * QCDJ AS NUMERIC), 4), "
        "LRSL = 0, LRJE = 0, LCSL = 0, LCJE = 0 WHERE QJ = 0"_qs.arg(kNewOpeningQty));
    report(70);
    db_.exec(fileStatement(u"Xs_Yszz"_qs, kYszzColumns), {closed});
    db_.exec(
        u"UPDATE Xs_Yszz SET QCYE = YSJE - YSJS - YSZK, DDJE = 0, XHJE = 0, XHSE = 0, XTJE = 0, XTSE = 0, "
        "YSJE = 0, YSJS = 0, XJYH = 0, YSZK = 0, XSZR = 0 WHERE QJ = 0"_qs);
    report(90);
    // Journal rows are moved, not copied, so the open period starts with no Kc_Kcmx rows.
    db_.exec(u"UPDATE Kc_Kcmx SET QJ = ? WHERE QJ = 0"_qs, {closed});
    report(100);
}

}  // namespace jinlv
