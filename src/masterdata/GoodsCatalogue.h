#pragma once

#include <QString>
#include <QStringList>

#include "store/RowSet.h"

namespace jinlv {

class Database;

// What the goods catalogue searches for: code and name patterns as typed ('*' and '?' are wildcards, other
// characters match themselves), whether either pattern may match ("或" beside the code), the category
// ("(全部)" for every one) and whether the category may stand instead of the patterns ("或" beside the name).
struct GoodsSearch {
    QString code;
    QString name;
    bool codeOrName = false;
    QString category = QStringLiteral("(全部)");
    bool goodsOrCategory = false;
};

// The stock figure of the Kc_Kczz rows summed: opening + received − issued − in transit (QCSL + LRSL − LCSL −
// FPSL). Every list of a goods', a colour's or a size's stock sums it so.
QString StockFigureSum();

// "(全部)" followed by every category.
QStringList GoodsCategories(const Database& db);

// Goods with their open-period stock (KYKC = QCSL + LRSL − LCSL − FPSL over the rows of QJ 0; Null when the
// goods has no such row): PartNumber, PartName, PartUnit, SPLB, JG1 and KYKC, by code. Every
// goods that matches appears, with or without stock rows. Throws DbError.
RowSet SearchGoods(const Database& db, const GoodsSearch& search);

// The open-period stock of one goods by location, colour and size: SPBH, HWMC, SPYS, SPGG, KYKC.
RowSet GoodsStock(const Database& db, const QString& code);

// The quantity a catalogue shows: at most 4 decimals, "0" for no stock.
QString StockText(const QVariant& quantity);

// One row of the catalogue's pick list.
struct PickRow {
    QString code;
    QString name;
    QString location;
    double quantity = 0;
};

// The quantity typed into a pick row: the leading number of the text (separators skipped), 0 when there is
// none.
double PickQuantity(const QString& typed);
// The text a code box holds after the operator leaves it: a typed beginning gets a trailing "*" so that it
// matches every code or name starting with it.
QString AsBeginningPattern(const QString& typed);

}  // namespace jinlv
