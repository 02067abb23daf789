/*
 * Provides a small line-grid shop, built on the first call and kept for the program's life: a
 * delivered database in a temporary folder with 100 goods G000 to G099, and the size groups loaded
 * from it. A helper fills a matrix with 500 rows that cycle through those goods.
 */
#include "SizeMatrixDocument.h"

#include <QTemporaryDir>
#include <memory>

#include "docframe/SizeMatrix.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"
#include "store/SizeGroupTables.h"

namespace jinlv::bench {

namespace {

struct Shop {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    SizeGroupTables sizes;
};

Shop& shop() {
    static Shop* s = [] {
        auto* made = new Shop;
        made->db =
            Database::open(u"sqlite:"_qs + made->dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*made->db);
        made->db->transaction([&] {
            // Prices are 50 + i × 1.37, so G010 costs 63.7.
            for (int i = 0; i < 100; ++i)
                made->db->exec(
                    u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB, SPYS, JG1) "
                    "VALUES (?, ?, '件', '上衣', '基本色', ?)"_qs,
                    {u"G%1"_qs.arg(i, 3, 10, QLatin1Char('0')), u"货品%1"_qs.arg(i), 50 + i * 1.37});
        });
        // The size groups are loaded from the same database after the goods transaction has run.
        made->sizes.LoadSizeGroups(*made->db);
        return made;
    }();
    return *s;
}

}  // namespace

Database& SizeMatrixShop() {
    return *shop().db;
}

const SizeGroupTables& SizeMatrixShopSizes() {
    return shop().sizes;
}

void FillFiveHundredRows(SizeMatrix& matrix) {
    matrix.blank();
    for (int r = 0; r < 500; ++r) {
        // Row 0 is written without appending, so the matrix is expected to hold one row after
        // blank().
        if (r > 0) matrix.appendRow();
        // Row r takes goods r % 100, so each of the 100 goods appears five times.
        matrix.setCell(r, MatrixColumn::Code, u"G%1"_qs.arg(r % 100, 3, 10, QLatin1Char('0')));
        matrix.enterGoods(r);
        for (int slot = 1; slot <= 10; ++slot)
            matrix.setCell(r, SizeColumnOfSlot(slot), QString::number(1 + (r + slot) % 3));
        matrix.leaveCell(r, SizeColumnOfSlot(1), {});
    }
}

}  // namespace jinlv::bench
