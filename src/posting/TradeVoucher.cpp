/*
 * Builds and stores the receivable or payable voucher of a trade document. WriteTradeVoucher
 * clears the voucher rows of a document number inside a transaction. On approval it reads the
 * document's header with a kind-specific query and copies the fields into a TradeVoucherSource.
 * MakeTradeVoucher turns that source into the row: it picks the voucher kind, the nature, the
 * summary and the debit or credit side, and the row is then inserted. Sales and sales returns read
 * Xs_xsd with customers; other kinds read Cg_Jhd with suppliers.
 */
#include "posting/TradeVoucher.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

namespace {

// Sales and sales returns use the customer tables and the receivable nature; every other kind
// falls to the purchase side here.
bool isSales(DocumentKind kind) {
    return kind == DocumentKind::Sale || kind == DocumentKind::SalesReturn;
}

QString summary(DocumentKind kind, const QString& name) {
    // Only the first six characters of the partner name go into the brackets, so a missing partner
    // leaves the brackets empty.
    const QString cut = u"["_qs + name.left(6) + u"]"_qs;
    switch (kind) {
        case DocumentKind::Sale:
            return u"销售给"_qs + cut;
        case DocumentKind::SalesReturn:
            return cut + u"退货"_qs;
        case DocumentKind::PurchaseReceipt:
            return u"从"_qs + cut + u"进货"_qs;
        case DocumentKind::PurchaseReturn:
            return u"退货给"_qs + cut;
        default:
            return {};
    }
}

QString voucherKind(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::Sale:
            return u"销售单"_qs;
        case DocumentKind::SalesReturn:
            return u"销退单"_qs;
        case DocumentKind::PurchaseReceipt:
            return u"进货单"_qs;
        case DocumentKind::PurchaseReturn:
            return u"进退单"_qs;
        default:
            return {};
    }
}

// Both queries alias their columns to the same names (JBRY, PARTNER, PARTNERNAME, JSJE), so one
// set of field names reads either header. The LEFT JOIN keeps the header when the partner row is
// missing.
QString headerSql(DocumentKind kind) {
    if (isSales(kind))
        return u"SELECT h.KPRQ, h.GZBH, h.XSRY AS JBRY, h.BMMC, h.KHBH AS PARTNER, k.KHMC AS PARTNERNAME, "
               u"h.JSHJ AS JSJE FROM Xs_xsd h LEFT JOIN JcxxKH k ON h.KHBH = k.KHBH WHERE h.XSDH = ?"_qs;
    return u"SELECT h.KPRQ, h.GZBH, h.JHRY AS JBRY, h.BMMC, h.CSBH AS PARTNER, c.CSMC AS PARTNERNAME, "
           u"h.JSHJ AS JSJE FROM Cg_Jhd h LEFT JOIN JcxxCs c ON h.CSBH = c.CSBH WHERE h.JHDH = ?"_qs;
}

}  // namespace

TradeVoucher MakeTradeVoucher(DocumentKind kind, const TradeVoucherSource& s) {
    TradeVoucher v;
    v.SYH = s.number;
    v.PZLX = voucherKind(kind);
    v.PZXZ = isSales(kind) ? u"应收凭证"_qs : u"应付凭证"_qs;
    v.RQ = s.KPRQ;
    // JSFS has no source field, so it is always NzText of an empty string.
    v.JSFS = NzText(QString());
    // The document number also serves as the settlement number and the business number.
    v.JSPH = NzText(s.number);
    v.YWDH = NzText(s.number);
    v.KHBH = NzText(s.partnerCode);
    v.GZBH = NzText(s.GZBH);
    v.JBRY = NzText(s.handler);
    v.BMMC = NzText(s.BMMC);
    v.PZZY = NzText(summary(kind, s.partnerName));
    // Purchase kinds book the total on the debit side, sales kinds on the credit side, and the
    // other side gets a default Money(). For example, a receipt totalling 500 gives JFHJ 500,
    // while a sale of 500 gives DFHJ 500.
    const bool payable = kind == DocumentKind::PurchaseReceipt || kind == DocumentKind::PurchaseReturn;
    v.JFHJ = payable ? s.JSJE : Money();
    v.DFHJ = payable ? Money() : s.JSJE;
    return v;
}

void WriteTradeVoucher(Database& db, DocumentKind kind, const QString& number, bool approve) {
    // Kinds that are not trade kinds touch no rows at all.
    if (!IsTradeKind(kind)) return;
    db.transaction([&] {
        // Detail rows are deleted before the voucher rows, whether approving or not. So
        // re-approving replaces the voucher and unapproving removes it.
        db.exec(u"DELETE FROM FzCw_Pzkmx WHERE SYH = ?"_qs, {number});
        db.exec(u"DELETE FROM FzCw_Pzk WHERE SYH = ?"_qs, {number});
        if (!approve) return;
        const auto header = db.queryOne(headerSql(kind), {number});
        // With no header for the number, the voucher stays deleted and nothing is inserted.
        if (!header) return;
        TradeVoucherSource source;
        source.number = number;
        source.KPRQ = header->date(u"KPRQ"_qs);
        source.GZBH = header->text(u"GZBH"_qs);
        source.handler = header->text(u"JBRY"_qs);
        source.BMMC = header->text(u"BMMC"_qs);
        source.partnerCode = header->text(u"PARTNER"_qs);
        source.partnerName = header->text(u"PARTNERNAME"_qs);
        source.JSJE = header->money(u"JSJE"_qs);
        const TradeVoucher v = MakeTradeVoucher(kind, source);
        // QJ is bound as 0, SH as TRUE and GZ as FALSE for every voucher. An invalid date goes in
        // as a typed null QDate.
        db.exec(
            u"INSERT INTO FzCw_Pzk (SYH, QJ, PZLX, PZXZ, RQ, JSFS, JSPH, YWDH, KHBH, GZBH, JBRY, BMMC, SH, "
            u"GZ, "
            u"PZZY, JFHJ, DFHJ) VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, TRUE, FALSE, ?, ?, ?)"_qs,
            {v.SYH, v.PZLX, v.PZXZ, v.RQ.isValid() ? QVariant(v.RQ) : QVariant(QMetaType::fromType<QDate>()),
             v.JSFS, v.JSPH, v.YWDH, v.KHBH, v.GZBH, v.JBRY, v.BMMC, v.PZZY, QVariant::fromValue(v.JFHJ),
             QVariant::fromValue(v.DFHJ)});
    });
}

}  // namespace jinlv
