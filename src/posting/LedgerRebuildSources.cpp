/*
 * Builds the fixed list of rebuild steps that LedgerRebuild walks. Each step is a RebuildSource
 * copied from one of three bases (purchase, sale, stock document) or from a transfer template,
 * with only the fields that differ overridden. Every step starts from a fresh copy of its base, so
 * a field set for one step never carries into the next. The list holds nine entries in the order
 * they are appended, because the transfer adds an out step and an in step.
 */
#include "posting/LedgerRebuildSources.h"

namespace jinlv {

namespace {

// Left(name, 6) of a partner that may be missing.
QString partnerName(const QString& column) {
    // The partner comes through a LEFT JOIN, so its name is Null when the partner row is missing.
    // COALESCE turns that into '' so the summary's || stays non-null. SUBSTR then keeps six
    // characters, e.g. ' ABCDEFGH ' gives 'ABCDEF'.
    return u"SUBSTR(COALESCE(TRIM(%1), ''), 1, 6)"_qs.arg(column);
}

QString leftOfKind(int n) {
    // First n characters of the header's DJLX, or '' when it is Null. The stock steps take 10 and
    // the transfer steps 6.
    return u"SUBSTR(COALESCE(h.DJLX, ''), 1, %1)"_qs.arg(n);
}

QList<RebuildSource> build() {
    using V = RebuildSource::Voucher;
    const QString supplier = u"LEFT JOIN JcxxCs p ON p.CSBH = h.CSBH"_qs;
    const QString customer = u"LEFT JOIN JcxxKh p ON p.KHBH = h.KHBH"_qs;
    QList<RebuildSource> s;

    RebuildSource purchase;
    purchase.header = u"Cg_Jhd"_qs;
    purchase.lines = u"Cg_Jhdmx"_qs;
    purchase.number = u"JHDH"_qs;
    purchase.date = u"KPRQ"_qs;
    purchase.warehouse = u"m.HWMC"_qs;
    purchase.renumbered = u"TRUE"_qs;
    purchase.partnerJoin = supplier;
    purchase.voucher = V::Trade;
    purchase.handler = u"h.JHRY"_qs;

    // sale and stock keep what they do not override: renumbered "TRUE", warehouse m.HWMC and, for
    // sale, the Trade voucher. stock drops the partner join and the handler.
    RebuildSource sale = purchase;
    sale.header = u"Xs_xsd"_qs;
    sale.lines = u"Xs_xsdmx"_qs;
    sale.number = u"XSDH"_qs;
    sale.partnerJoin = customer;
    sale.handler = u"h.XSRY"_qs;

    RebuildSource stock = purchase;
    stock.header = u"Kc_DJ"_qs;
    stock.lines = u"KC_DJMX"_qs;
    stock.number = u"KCDH"_qs;
    stock.date = u"RQ"_qs;
    stock.partnerJoin.clear();
    stock.voucher = V::StockHeader;
    stock.handler.clear();

    // 1 purchase receipts
    RebuildSource r = purchase;
    r.selection = u"h.JHZT = 1 AND h.JHLB = 0"_qs;
    r.stockAmount = u"m.SL * m.DJ"_qs;
    r.movementKind = u"进货"_qs;
    r.marker = u"0"_qs;
    r.summary = u"'从[' || %1 || ']进货'"_qs.arg(partnerName(u"p.CSMC"_qs));
    r.voucherClass = 0;
    r.voucherKind = u"进货"_qs;
    s << r;

    // 2 sales returns
    r = sale;
    r.selection = u"h.XSZT = 1 AND h.XSLB = 1"_qs;
    // The other receipts price a line as SL * DJ, but this step takes the line's stored JE.
    r.stockAmount = u"m.JE"_qs;
    r.movementKind = u"销退"_qs;
    r.marker = u"1"_qs;
    r.summary = u"'从[' || %1 || ']销退'"_qs.arg(partnerName(u"p.KHMC"_qs));
    r.voucherClass = 0;
    r.voucherKind = u"销退"_qs;
    s << r;

    // 3 stock receipts
    r = stock;
    r.selection = u"h.DJZT = 1 AND h.DJLB = 0"_qs;
    r.stockAmount = u"m.SL * m.DJ"_qs;
    r.movementKind = u"内入"_qs;
    r.marker = u"0"_qs;
    r.summary = u"'[' || %1 || ']入库'"_qs.arg(leftOfKind(10));
    s << r;

    // 4 transfers: out of DCHW, then into HWMC; only two-sided transfers (DJLB 0) are renumbered
    RebuildSource t;
    t.header = u"Kc_Dbd"_qs;
    t.lines = u"Kc_Dbdmx"_qs;
    t.number = u"KCDH"_qs;
    t.date = u"RQ"_qs;
    // The transfer steps have neither stockAmount nor quantityOnly, so postsStockByGoods is false
    // for them. They also have no partner join and no voucher.
    t.transfer = true;
    t.renumbered = u"h.DJLB = 0"_qs;
    t.selection = u"h.DJZT = 1 AND h.DJLB IN (0, 1)"_qs;
    t.movement = LedgerMovement::Issue;
    t.warehouse = u"h.DCHW"_qs;
    t.movementKind = u"调出"_qs;
    t.marker = u"1"_qs;
    t.summary = u"'[' || %1 || ']调拨出库'"_qs.arg(leftOfKind(6));
    s << t;
    // The in step reuses t with its tables, number, date and renumbering rule. DJLB 0 is in both
    // selections, 1 only in the out step and 2 only in the in step.
    t.selection = u"h.DJZT = 1 AND h.DJLB IN (0, 2)"_qs;
    t.movement = LedgerMovement::Receipt;
    t.warehouse = u"h.HWMC"_qs;
    t.movementKind = u"调入"_qs;
    t.marker = u"0"_qs;
    t.summary = u"'[' || %1 || ']调拨入库'"_qs.arg(leftOfKind(6));
    s << t;

    // 5 sales
    r = sale;
    r.selection = u"h.XSZT = 1 AND h.XSLB = 0"_qs;
    r.movement = LedgerMovement::Issue;
    // stockAmount stays empty from the base, so quantityOnly alone makes this issue post to
    // Kc_Sljezz.
    r.quantityOnly = true;
    r.movementKind = u"销售"_qs;
    r.marker = u"1"_qs;
    r.summary = u"'销售给[' || %1 || ']'"_qs.arg(partnerName(u"p.KHMC"_qs));
    r.voucherClass = 1;
    r.voucherKind = u"销售"_qs;
    s << r;

    // 6 purchase returns
    r = purchase;
    r.selection = u"h.JHZT = 1 AND h.JHLB = 1"_qs;
    r.movement = LedgerMovement::Issue;
    r.quantityOnly = true;
    r.movementKind = u"进退"_qs;
    r.marker = u"0"_qs;
    r.summary = u"'从[' || %1 || ']进退'"_qs.arg(partnerName(u"p.CSMC"_qs));
    r.voucherClass = 1;
    r.voucherKind = u"进退"_qs;
    s << r;

    // 7 stock issues
    r = stock;
    r.selection = u"h.DJZT = 1 AND h.DJLB = 1"_qs;
    r.movement = LedgerMovement::Issue;
    r.quantityOnly = true;
    r.movementKind = u"内出"_qs;
    r.marker = u"0"_qs;
    r.summary = u"'[' || %1 || ']出库'"_qs.arg(leftOfKind(10));
    s << r;

    // 8 production transfers
    r = purchase;
    r.header = u"Sc_Zyd"_qs;
    r.lines = u"Sc_Zydmx"_qs;
    r.selection = u"h.JHZT = 1 AND h.JHLB = 1"_qs;
    r.stockAmount = u"m.SL * m.DJ"_qs;
    r.movementKind = u"制品"_qs;
    r.marker = u"0"_qs;
    r.summary = u"'从[' || %1 || ']进货'"_qs.arg(partnerName(u"p.CSMC"_qs));
    r.voucherClass = 0;
    r.voucherKind = u"制品"_qs;
    s << r;
    return s;
}

}  // namespace

const QList<RebuildSource>& RebuildSources() {
    // Built on the first call only; later calls return the same list.
    static const QList<RebuildSource> sources = build();
    return sources;
}

}  // namespace jinlv
