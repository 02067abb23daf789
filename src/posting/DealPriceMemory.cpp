/*
 * Upserts one Xs_Khbj row per customer and goods of sales document `salesNumber`. ROW_NUMBER
 * keeps, per goods, the line with the highest FLH, with ties going to the lowest JS; a null
 * customer or goods code is stored as empty text.
 */
#include "posting/DealPriceMemory.h"

#include "store/Database.h"

namespace jinlv {

void RememberDealPrices(Database& db, const QString& salesNumber) {
    db.exec(
        u"INSERT INTO Xs_Khbj (KHBH, SPBH, SL, DJ, SAV, HSDJ, ZK) "
        u"SELECT r.KHBH, r.SPBH, r.SJSL, r.DJ, r.SAV, r.HSDJ, r.ZK FROM ("
        u"SELECT COALESCE(h.KHBH, '') AS KHBH, COALESCE(l.SPBH, '') AS SPBH, l.SJSL, l.DJ, l.SAV, l.HSDJ, "
        u"l.ZK, "
        u"ROW_NUMBER() OVER (PARTITION BY COALESCE(l.SPBH, '') ORDER BY l.FLH DESC, l.JS) AS RN "
        u"FROM Xs_xsd h JOIN Xs_xsdmx l ON h.XSDH = l.XSDH WHERE l.XSDH = ?) r WHERE r.RN = 1 "
        u"ON CONFLICT (KHBH, SPBH) DO UPDATE SET SL = excluded.SL, DJ = excluded.DJ, SAV = excluded.SAV, "
        u"HSDJ = excluded.HSDJ, ZK = excluded.ZK"_qs,
        {salesNumber});
}

}  // namespace jinlv
