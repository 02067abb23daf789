/*
 * Test helpers that set up an account book, read the open period number, and insert ledger rows
 * and document headers with their lines directly by SQL, without going through approval. Every
 * document helper writes one header row with fixed clerk, department and user texts, then passes
 * its lines to addLines, which writes one detail row per LineSpec into the named table. TableRows
 * and PeriodState turn tables into sorted text rows, so two states of the period can be compared
 * for equality.
 */
#include "PeriodFixture.h"

#include <algorithm>

#include "docframe/AccountPeriods.h"
#include "posting/AccountBookSetup.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv::test {

// Periods are one month each from the given year and month; a refused set-up throws, which fails
// the calling test.
void SetUpBook(Database& db, int year, int month, int offset) {
    SystemParameters rows(db);
    rows.reload();
    AccountBookSettings s;
    s.startYear = year;
    s.startMonth = month;
    s.closingDayOffset = offset;
    s.monthsPerPeriod = 1;
    if (!AccountBookSetup(rows).run(u"测试帐本"_qs, s)) throw std::runtime_error("set-up refused");
}

int OpenPeriodNumber(Database& db) {
    const auto r = db.queryOne(u"SELECT SYSVAL, SYSTEXT FROM SYSFZXX WHERE SYSID = ?"_qs, {u"当前会计期"_qs});
    // The period is SYSTEXT × 100 + SYSVAL, so text 2004 and value 12 give 200412; with no 当前会计期
    // row the result is 0.
    return r ? r->text(u"SYSTEXT"_qs).trimmed().toInt() * 100 + int(r->integer(u"SYSVAL"_qs)) : 0;
}

void AddStockRow(Database& db, int qj, const QString& warehouse, const QString& goods, double qcsl,
                 double qcdj, double lrsl, double lrje, double lcsl, const QString& size) {
    // Colour is always 黑色, and batch and reference are empty; QCJE is stored as qcsl × qcdj, so 50
    // at 10 gives 500.
    db.exec(
        u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, QCSL, QCDJ, QCJE, LRSL, LRJE, LCSL) "
        "VALUES (?, ?, ?, ?, '黑色', '', '', ?, ?, ?, ?, ?, ?)"_qs,
        {qj, warehouse, goods, size, qcsl, qcdj, qcsl * qcdj, lrsl, lrje, lcsl});
}

void AddGoodsRow(Database& db, int qj, const QString& goods, double qcsl, double qcje, double lrsl,
                 double lrje, double lcsl) {
    // The opening price is qcje / qcsl, or 0 when the quantity is 0, so a zero-quantity row keeps
    // its amount but gets price 0.
    db.exec(
        u"INSERT INTO Kc_Sljezz (QJ, SPBH, QCSL, QCDJ, QCJE, LRSL, LRJE, LCSL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_qs,
        {qj, goods, qcsl, qcsl != 0 ? qcje / qcsl : 0.0, qcje, lrsl, lrje, lcsl});
}

namespace {

void addLines(Database& db, const QString& table, const QString& numberColumn, const QString& number,
              const QList<LineSpec>& lines) {
    for (const LineSpec& l : lines) {
        // A zero amount falls back to quantity × price, so {A, 3, 10} stores JE 30 while {A, 3,
        // 10, 28} keeps 28.
        const double je = l.amount != 0 ? l.amount : l.quantity * l.price;
        // The tax rate SAV is fixed at 17, with HSDJ = price × 1.17, SE = JE × 0.17 and JSHJ = JE
        // × 1.17; SJSL repeats the quantity, and JS takes the size slot.
        db.exec(
            u"INSERT INTO %1 (%2, FLH, SPBH, SPYS, SPGG, SPPC, HWMC, SL, JS, SJSL, DJ, SAV, HSDJ, ZK, JE, "
            u"SE, "
            "JSHJ, ZRJE, BZFS, ZYDH) VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, 17, ?, 100, ?, ?, ?, 0, '', '')"_qs
                .arg(table, numberColumn),
            {number, l.group, l.goods, l.colour, l.size, l.warehouse, l.quantity, l.slot, l.quantity, l.price,
             l.price * 1.17, je, je * 0.17, je * 1.17});
    }
}

}  // namespace

void AddSale(Database& db, const QString& number, int kind, const QDate& date, bool approved,
             const QList<LineSpec>& lines, const QString& customer) {
    // XSZT is 1 when approved and 0 otherwise; the header's JSHJ stays 0 whatever the lines total.
    db.exec(
        u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, GZBH, XSRY, BMMC, HWMC, JSHJ, CZRY, SHRY) "
        "VALUES (?, ?, ?, ?, ?, 'E1', '张三', '门店部', '门店', 0, '录入员', '审核员')"_qs,
        {number, kind, approved ? 1 : 0, customer, date});
    addLines(db, u"Xs_xsdmx"_qs, u"XSDH"_qs, number, lines);
}

void AddPurchase(Database& db, const QString& number, int kind, const QDate& date, bool approved,
                 const QList<LineSpec>& lines, const QString& supplier) {
    db.exec(
        u"INSERT INTO Cg_Jhd (JHDH, JHLB, JHZT, CSBH, KPRQ, GZBH, JHRY, BMMC, HWMC, JSHJ, CZRY, SHRY) "
        "VALUES (?, ?, ?, ?, ?, 'E2', '李四', '采购部', '门店', 0, '录入员', '审核员')"_qs,
        {number, kind, approved ? 1 : 0, supplier, date});
    addLines(db, u"Cg_Jhdmx"_qs, u"JHDH"_qs, number, lines);
}

void AddStockDocument(Database& db, const QString& number, int kind, const QDate& date,
                      const QString& movementType, const QList<LineSpec>& lines) {
    // The stock document is always stored approved (DJZT 1), with summary 盘盈, remark 备注 and amount
    // 12.5, whatever its kind or movement type.
    db.exec(
        u"INSERT INTO Kc_DJ (KCDH, HWMC, RQ, DJZT, DJLB, DJLX, ZY, GZBH, JBR, BMMC, JE, CZRY, SHRY, BZ) "
        "VALUES (?, '门店', ?, 1, ?, ?, '盘盈', 'E3', '王五', '仓库', 12.5, '录入员', '审核员', '备注')"_qs,
        {number, date, kind, movementType});
    addLines(db, u"KC_DJMX"_qs, u"KCDH"_qs, number, lines);
}

void AddTransfer(Database& db, const QString& number, int kind, const QDate& date, const QString& from,
                 const QString& to, const QList<LineSpec>& lines) {
    // HWMC holds the destination warehouse and DCHW the source; addLines still writes each line's
    // own warehouse.
    db.exec(
        u"INSERT INTO Kc_Dbd (KCDH, RQ, DCHW, HWMC, DJZT, DJLB, DJLX) VALUES (?, ?, ?, ?, 1, ?, '调拨')"_qs,
        {number, date, from, to, kind});
    addLines(db, u"Kc_Dbdmx"_qs, u"KCDH"_qs, number, lines);
}

void AddProductionTransfer(Database& db, const QString& number, const QDate& date,
                           const QList<LineSpec>& lines) {
    // Production transfers are always stored as kind 1, approved, from supplier S1.
    db.exec(
        u"INSERT INTO Sc_Zyd (JHDH, JHLB, JHZT, CSBH, KPRQ, GZBH, JHRY, BMMC, HWMC, CZRY, SHRY) "
        "VALUES (?, 1, 1, 'S1', ?, 'E4', '赵六', '车间', '门店', '录入员', '审核员')"_qs,
        {number, date});
    addLines(db, u"Sc_Zydmx"_qs, u"JHDH"_qs, number, lines);
}

QStringList TableRows(Database& db, const QString& table) {
    QStringList out;
    // Rows arrive in the database's order; the sort afterwards makes the comparison independent of
    // it.
    const RowSet rows = db.query(u"SELECT * FROM "_qs + table);
    for (const Row& r : rows) {
        QStringList cells;
        for (int i = 0; i < r.values().size(); ++i) {
            const QVariant v = r.value(i);
            bool isNumber = false;
            const double d = v.toDouble(&isNumber);
            // Numbers, including numeric text, print with four decimals, so differences below that
            // are hidden, and Null prints as ∅.
            cells << (v.isNull() ? u"∅"_qs : isNumber ? QString::number(d, 'f', 4) : v.toString());
        }
        out << cells.join(u'|');
    }
    std::sort(out.begin(), out.end());
    return out;
}

QStringList PeriodState(Database& db) {
    QStringList out;
    // Each table name precedes its rows, so a row moving from one table to another still changes
    // the result.
    for (const QString& t :
         {u"Kc_Kczz"_qs, u"Kc_Sljezz"_qs, u"Xs_Yszz"_qs, u"Kc_Kcmx"_qs, u"Kc_KcPzd"_qs, u"SYSFZXX"_qs})
        out << t << TableRows(db, t);
    return out;
}

}  // namespace jinlv::test
