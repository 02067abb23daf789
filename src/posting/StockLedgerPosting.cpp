#include "posting/StockLedgerPosting.h"

#include "store/Database.h"

namespace jinlv {

int PostToStockLedger(Database& db, LedgerMovement movement, int sign, const QString& linesSelect,
                      const QVariantList& params) {
    const QString factor = sign < 0 ? u"-1"_qs : u"1"_qs;
    const QString keys =
        u"COALESCE(p.HWMC, ''), COALESCE(p.SPBH, ''), COALESCE(p.SPGG, ''), COALESCE(p.SPYS, ''), "
        u"COALESCE(p.SPPC, ''), COALESCE(p.ZYDH, '')"_qs;
    const QString quantity = factor + u" * SUM(ROUND(CAST(COALESCE(p.SL, 0) AS NUMERIC), 4))"_qs;
    const QString amount = factor + u" * ROUND(CAST(SUM(COALESCE(p.JE, 0)) AS NUMERIC), 4)"_qs;

    QString sql;
    if (movement == LedgerMovement::Receipt) {
        sql = u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, LRSL, LRJE) SELECT "_qs + keys +
              u", "_qs + quantity + u", "_qs + amount + u" FROM ("_qs + linesSelect +
              u") p WHERE 1 = 1 GROUP BY "_qs + keys + u" ORDER BY "_qs + keys +
              u" ON CONFLICT (QJ, HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH) DO UPDATE SET "
              u"LRSL = COALESCE(Kc_Kczz.LRSL, 0) + excluded.LRSL, "
              u"LRJE = COALESCE(Kc_Kczz.LRJE, 0) + excluded.LRJE"_qs;
    } else {
        sql = u"INSERT INTO Kc_Kczz (HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH, LCSL) SELECT "_qs + keys + u", "_qs +
              quantity + u" FROM ("_qs + linesSelect + u") p WHERE 1 = 1 GROUP BY "_qs + keys +
              u" ORDER BY "_qs + keys +
              u" ON CONFLICT (QJ, HWMC, SPBH, SPGG, SPYS, SPPC, ZYDH) DO UPDATE SET "
              u"LCSL = COALESCE(Kc_Kczz.LCSL, 0) + excluded.LCSL"_qs;
    }
    return db.exec(sql, params);
}

}  // namespace jinlv
