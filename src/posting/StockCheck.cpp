#include "posting/StockCheck.h"

#include <QCoreApplication>

#include "posting/StockLedgerPosting.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::StockCheck", text);
}

bool checked(DocumentKind kind) {
    return kind == DocumentKind::Sale || kind == DocumentKind::SalesReturn;
}

// One row per group of the document's lines with the summed quantity, the stock on hand and whether any
// open-period ledger row exists for the group.
RowSet groups(const Database& db, const QString& number) {
    // The lines' key fields in the form posting gives them, so that they meet the ledger rows they post to.
    QStringList keys;
    for (const QString& column : {u"SPBH"_qs, u"HWMC"_qs, u"SPGG"_qs, u"SPYS"_qs})
        keys << LedgerKeyText(u"l."_qs + column);
    return db.query(
        u"SELECT g.SPBH, g.HWMC, g.SPGG, g.SPYS, g.SL, s.STOCK, s.N "
        u"FROM (SELECT %1 AS SPBH, %2 AS HWMC, %3 AS SPGG, %4 AS SPYS, SUM(l.SL) AS SL FROM Xs_xsdmx l "
        u"WHERE l.XSDH = ? GROUP BY %1, %2, %3, %4) g "
        u"LEFT JOIN (SELECT k.SPBH, k.HWMC, k.SPGG, k.SPYS, "
        u"SUM(COALESCE(k.QCSL, 0) + COALESCE(k.LRSL, 0) - COALESCE(k.LCSL, 0)) AS STOCK, COUNT(*) AS N "
        u"FROM Kc_Kczz k WHERE k.QJ = 0 AND k.SPBH IN (SELECT SPBH FROM Xs_xsdmx WHERE XSDH = ?) "
        u"GROUP BY k.SPBH, k.HWMC, k.SPGG, k.SPYS) s "
        u"ON s.SPBH = g.SPBH AND s.HWMC = g.HWMC AND s.SPGG = g.SPGG AND s.SPYS = g.SPYS "
        u"ORDER BY g.SPBH, g.HWMC, g.SPGG, g.SPYS"_qs.arg(keys[0], keys[1], keys[2], keys[3]),
        {number, number});
}

QString prefix(const Row& r) {
    return u"【"_qs + r.text(u"SPBH"_qs) + u"  "_qs + r.text(u"SPGG"_qs) + u"  "_qs + r.text(u"SPYS"_qs) +
           u"】"_qs + r.text(u"HWMC"_qs);
}

Outcome shortage(const Row& r) {
    return Outcome::refused(prefix(r) + tr(" 库存量不足，不允许审核"));
}

}  // namespace

Outcome CheckStockForApproval(const Database& db, DocumentKind kind, const QString& number) {
    if (!checked(kind)) return Outcome::done();
    for (const Row& r : groups(db, number)) {
        if (r.integer(u"N"_qs) == 0) return Outcome::refused(prefix(r) + tr(" 库存无此商品，不允许审核"));
        if (Round4(r.number(u"STOCK"_qs)) - Round4(r.number(u"SL"_qs)) < 0) return shortage(r);
    }
    return Outcome::done();
}

Outcome CheckStockAfterIssue(const Database& db, DocumentKind kind, const QString& number) {
    if (kind != DocumentKind::Sale) return Outcome::done();
    for (const Row& r : groups(db, number))
        if (Round4(r.number(u"STOCK"_qs)) < 0) return shortage(r);
    return Outcome::done();
}

}  // namespace jinlv
