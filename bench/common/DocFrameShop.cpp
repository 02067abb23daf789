/*
 * Builds the record-screen shop once, on the first call: the delivered schema in a temporary
 * folder, the generated shop, then an open-period stock row for each style in every pairing of
 * four colours and five sizes, and finally statistics for the query planner.
 */
#include "DocFrameShop.h"

#include <QTemporaryDir>
#include <memory>

#include "ShopGenerator.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace jinlv::bench {

Database& DocFrameShop() {
    static QTemporaryDir dir;
    // dir is constructed before db, so at exit db is destroyed first and the folder still exists
    // while the database closes.
    static std::unique_ptr<Database> db = [] {
        auto d = Database::open(u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*d);
        ShopSize size;
        size.styles = 20000;
        size.documents = 125000;
        size.lines = 125000;
        GenerateShop(*d, size);
        // Open-period stock of every style: four colours, five sizes.
        d->exec(
            u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPYS, SPGG, QCSL, LRSL, LCSL, FPSL) "
            "SELECT 0, '门店', BOMPM.PartNumber, c.SPYS, s.SPGG, 10, 5, 3, 1 FROM BOMPM, "
            "(SELECT '黑色' AS SPYS UNION ALL SELECT '白色' UNION ALL SELECT '红色' UNION ALL SELECT '蓝色') "
            "c, "
            "(SELECT 'S' AS SPGG UNION ALL SELECT 'M' UNION ALL SELECT 'L' UNION ALL SELECT 'XL' "
            "UNION ALL SELECT 'XXL') s"_qs);
        // Runs after every insert, including the 400,000 stock rows (20,000 styles × 4 colours × 5
        // sizes), so the statistics describe the final contents.
        d->exec(u"ANALYZE"_qs);
        return d;
    }();
    return *db;
}

}  // namespace jinlv::bench
