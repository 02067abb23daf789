/*
 * Writes test documents of each DocumentKind straight into their header and line tables, and reads
 * ledger rows, options and document statuses back. This lets posting tests build their state
 * without going through the services. addDocument writes the kind's header with fixed partner-side
 * fields and then calls addLines, which takes the line table and number field from KindInfo.
 * Headers that have a status column are written with status 0.
 */
#include "PostingFixture.h"

#include "store/Database.h"

namespace jinlv::test {

namespace {
// Empty text becomes a typed null QString, so the column stores SQL NULL rather than ''.
QVariant textOrNull(const QString& s) {
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}
// The opposite direction for lookups: SPPC = ? with a bound NULL never matches in SQL, so a null
// key is compared as empty text.
QString nonNull(const QString& s) {
    return s.isNull() ? u""_qs : s;
}
}  // namespace

void PostingTest::addDocument(DocumentKind kind, const QString& number, const QVector<TestLine>& lines,
                              QDate date, const QString& partner, std::optional<double> total) {
    // The header total is the sum of the line amounts unless one is given. For example, two
    // default lines of 50 give JSHJ 100.
    double sum = 0;
    for (const TestLine& l : lines) sum += l.JE;
    const double jshj = total.value_or(sum);
    Database& d = db();
    switch (kind) {
        case DocumentKind::Sale:
        case DocumentKind::SalesReturn:
            // Clerk, staff, department and warehouse are fixed. XSLB is 0 for a sale and 1 for a
            // return.
            d.exec(
                u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, GZBH, XSRY, BMMC, HWMC, JSHJ) "
                u"VALUES (?, ?, 0, ?, ?, '007', '张三', '门市部', '门店', ?)"_qs,
                {number, kind == DocumentKind::Sale ? 0 : 1, partner, date, jshj});
            break;
        case DocumentKind::PurchaseReceipt:
        case DocumentKind::PurchaseReturn:
            d.exec(
                u"INSERT INTO Cg_Jhd (JHDH, JHLB, JHZT, CSBH, KPRQ, GZBH, JHRY, BMMC, HWMC, JSHJ) "
                u"VALUES (?, ?, 0, ?, ?, '008', '李四', '采购部', '门店', ?)"_qs,
                {number, kind == DocumentKind::PurchaseReceipt ? 0 : 1, partner, date, jshj});
            break;
        case DocumentKind::StockReceipt:
        case DocumentKind::StockIssue:
        case DocumentKind::Stocktake:
            // A stocktake stores a null DJLB, a receipt 0 and an issue 1.
            d.exec(u"INSERT INTO Kc_DJ (KCDH, DJLB, DJZT, RQ, HWMC) VALUES (?, ?, 0, ?, '门店')"_qs,
                   {number,
                    kind == DocumentKind::Stocktake ? QVariant(QMetaType::fromType<int>())
                                                    : QVariant(kind == DocumentKind::StockReceipt ? 0 : 1),
                    date});
            break;
        case DocumentKind::Transfer:
        case DocumentKind::TransferOut:
        case DocumentKind::TransferIn:
            // Transfer headers always go from 'A' to 'B' whatever the lines' HWMC. DJLB is 0, 1 or
            // 2 for transfer, transfer out and transfer in.
            d.exec(u"INSERT INTO Kc_Dbd (KCDH, DJLB, DJZT, RQ, DCHW, HWMC) VALUES (?, ?, 0, ?, 'A', 'B')"_qs,
                   {number,
                    kind == DocumentKind::Transfer      ? 0
                    : kind == DocumentKind::TransferOut ? 1
                                                        : 2,
                    date});
            break;
        case DocumentKind::ProductionTransfer:
            // Production transfers always carry JHLB 1.
            d.exec(u"INSERT INTO Sc_Zyd (JHDH, JHLB, JHZT, KPRQ, HWMC) VALUES (?, 1, 0, ?, '门店')"_qs,
                   {number, date});
            break;
        case DocumentKind::CustomerReceipt:
        case DocumentKind::SupplierPayment:
            // Vouchers take the kind's rightsFunction as PZLX, the whole total as the debit sum
            // and 0 as the credit sum. addLines still runs for them afterwards.
            d.exec(
                u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, RQ, KHBH, JFHJ, DFHJ) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs,
                {number, KindInfo(kind).rightsFunction,
                 kind == DocumentKind::CustomerReceipt ? u"应收凭证"_qs : u"应付凭证"_qs, date, partner, jshj,
                 0});
            break;
    }
    addLines(kind, number, lines);
}

void PostingTest::addLines(DocumentKind kind, const QString& number, const QVector<TestLine>& lines) {
    const DocumentKindInfo& k = KindInfo(kind);
    int js = 0;
    // DJ is JE / SL and HSDJ adds 17 per cent to match SAV 17. For example, 50 over 5 gives 10 and
    // 11.7. A zero quantity gives prices of 0 instead of dividing by zero. SL and SJSL get the
    // same quantity, and ZK is always 100.
    for (const TestLine& l : lines)
        db().exec(
            u"INSERT INTO "_qs + k.lineTable + u" ("_qs + k.lineNumberField +
                u", FLH, JS, SPBH, SPGG, SPYS, SPPC, ZYDH, HWMC, SL, SJSL, JE, DJ, HSDJ, SAV, ZK) "
                u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 17, 100)"_qs,
            {number, l.FLH, ++js, l.SPBH, l.SPGG, l.SPYS, textOrNull(l.SPPC), textOrNull(l.ZYDH), l.HWMC,
             l.SL, l.SL, l.JE, l.SL == 0 ? 0 : l.JE / l.SL, l.SL == 0 ? 0 : l.JE / l.SL * 1.17});
}

std::optional<LedgerFigures> PostingTest::ledger(const QString& HWMC, const QString& SPBH,
                                                 const QString& SPGG, const QString& SPYS,
                                                 const QString& SPPC, const QString& ZYDH) {
    // Only the open period's row (QJ = 0) is read. The result is nullopt when no row has this key.
    const auto row = db().queryOne(
        u"SELECT QCSL, LRSL, LRJE, LCSL, LCJE FROM Kc_Kczz WHERE QJ = 0 AND HWMC = ? AND SPBH = ? AND SPGG = "
        u"? "
        u"AND SPYS = ? AND SPPC = ? AND ZYDH = ?"_qs,
        {HWMC, SPBH, SPGG, SPYS, nonNull(SPPC), nonNull(ZYDH)});
    if (!row) return std::nullopt;
    return LedgerFigures{row->number(u"QCSL"_qs), row->number(u"LRSL"_qs), row->number(u"LRJE"_qs),
                         row->number(u"LCSL"_qs), row->number(u"LCJE"_qs)};
}

void PostingTest::setOpening(const QString& HWMC, double QCSL, const QString& SPBH, const QString& SPGG,
                             const QString& SPYS) {
    // Only the key columns and QCSL are written; QJ, SPPC and ZYDH are left to the table.
    db().exec(u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, QCSL) VALUES (?, ?, ?, ?, ?)"_qs,
              {HWMC, SPBH, SPGG, SPYS, QCSL});
}

// Counts the rows of every period, not only the open one.
int PostingTest::ledgerRows() {
    return db().scalar(u"SELECT COUNT(*) FROM Kc_Kczz"_qs).toInt();
}

// Updates an existing SYSFZXX row only. A name with no row changes nothing.
void PostingTest::setOption(const QString& name, int value) {
    db().exec(u"UPDATE SYSFZXX SET SYSVAL = ? WHERE SYSID = ?"_qs, {value, name});
}

void PostingTest::addClerkWithoutApproval(const QString& function) {
    db().exec(u"INSERT INTO FzUserGroup (GroupName) VALUES ('营业员组')"_qs);
    db().exec(u"INSERT INTO FZUSE (USENAME, KEY, GroupName) VALUES ('小王', '', '营业员组')"_qs);
    // The group's right grants SecCX, SecAdd, SecEdit, SecDel and SecPrint, and leaves SecCZ,
    // SecSH and SecCB at 0.
    db().exec(
        u"INSERT INTO FzUserQx (GroupName, XTMC, SXH, SecCX, SecCZ, SecAdd, SecEdit, SecDel, SecPrint, "
        u"SecSH, SecCB) VALUES ('营业员组', ?, 1, 1, 0, 1, 1, 1, 1, 0, 0)"_qs,
        {function});
}

// Precondition: the document exists, because the queryOne result is dereferenced without a check.
int PostingTest::status(DocumentKind kind, const QString& number) {
    const DocumentKindInfo& k = KindInfo(kind);
    return db()
        .queryOne(u"SELECT "_qs + k.statusField + u" AS S FROM "_qs + k.headerTable + u" WHERE "_qs +
                      k.numberField + u" = ?"_qs,
                  {number})
        ->flag(u"S"_qs);
}

}  // namespace jinlv::test
