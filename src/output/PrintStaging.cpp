/*
 * Builds the print rows of a sales, sales-return, purchase or purchase-return document in memory.
 * tablesOf maps the kind to its header table, line table and key. PrintStagingRows reads the
 * header's JSHJ total and the detail lines, joined to BOMPM for goods data, in one read
 * transaction. It folds consecutive lines with the same FLH into one StagingRow: the first line
 * gives the prices and amounts, and each line adds its quantity to a size slot and to the BZFS
 * list. It then flattens every StagingRow into the stagingColumns order, with the total in words
 * as DX on every row.
 */
#include "output/PrintStaging.h"

#include <QStringList>
#include <array>

#include "store/AmountInWords.h"
#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {
// Slot numbers index the arrays of size kSlots + 1 directly, and only slots 1 … kSlots become SPGG
// columns; slot kSlots is the catch-all slot that sums quantities.
constexpr int kSlots = SizeGroupTables::kCatchAllSlot;

struct LineTables {
    QString header, lines, key;
};

// A kind other than these four yields nothing, which makes PrintStagingRows return nothing and
// UsesPrintStaging false.
std::optional<LineTables> tablesOf(const QString& kind) {
    if (kind == u"XS"_qs || kind == u"XT"_qs) return LineTables{u"Xs_xsd"_qs, u"Xs_xsdmx"_qs, u"XSDH"_qs};
    if (kind == u"JH"_qs || kind == u"JT"_qs) return LineTables{u"Cg_Jhd"_qs, u"Cg_Jhdmx"_qs, u"JHDH"_qs};
    return std::nullopt;
}

// A quantity as the size list shows it: 3, 2.5.
QString quantityText(double value) {
    return QString::number(value, 'g', 15);
}

// A currency column as the store reads it: exact decimal text with four places.
QVariant amountValue(const Money& m) {
    return m.toPlainText(4);
}

// This order must match the values firstLineOfGridRow lists, and the tail stagingColumns appends
// must match what PrintStagingRows appends per row; changing one side alone shifts every later
// column.
const QStringList kLineFields = {u"DH"_qs, u"FLH"_qs,  u"SPBH"_qs, u"SL"_qs,   u"JS"_qs,   u"SJSL"_qs,
                                 u"DJ"_qs, u"JE"_qs,   u"HSDJ"_qs, u"SAV"_qs,  u"SE"_qs,   u"JSHJ"_qs,
                                 u"ZK"_qs, u"ZRJE"_qs, u"HWMC"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs};

QSharedPointer<const Columns> stagingColumns() {
    QStringList names = kLineFields;
    for (int s = 1; s <= kSlots; ++s) names << u"SPGG"_qs + QString::number(s);
    names << u"BZFS"_qs << u"DX"_qs << u"PartName"_qs << u"PartUnit"_qs << u"SPLB"_qs;
    return QSharedPointer<const Columns>::create(names);
}

struct StagingRow {
    qint64 FLH = 0;
    QVector<QVariant> lineFields;  // in the order of kLineFields
    std::array<double, kSlots + 1> sizes{};
    QString BZFS;
    QVariantList goods;  // PartName, PartUnit, SPLB
};

// Both SL and SJSL receive the line's SJSL. The amounts are doubles worked from it: with SJSL 10,
// DJ 5 and HSDJ 5.85, JE is 50, SE is 10 × 0.85 = 8.5 and JSHJ is 58.5.
StagingRow firstLineOfGridRow(const QString& number, const Row& line) {
    // The first line of a grid row carries the row's prices; amounts follow from its total quantity.
    const double sjsl = line.number(u"SJSL"_qs);
    const double dj = line.money(u"DJ"_qs).toDouble();
    const double hsdj = line.money(u"HSDJ"_qs).toDouble();
    StagingRow r;
    r.FLH = line.integer(u"FLH"_qs);
    r.lineFields = {number,
                    r.FLH,
                    line.text(u"SPBH"_qs),
                    sjsl,
                    line.integer(u"JS"_qs),
                    sjsl,
                    amountValue(line.money(u"DJ"_qs)),
                    sjsl * dj,
                    amountValue(line.money(u"HSDJ"_qs)),
                    line.number(u"SAV"_qs),
                    sjsl * (hsdj - dj),
                    sjsl * hsdj,
                    line.number(u"ZK"_qs),
                    amountValue(line.money(u"ZRJE"_qs)),
                    line.text(u"HWMC"_qs),
                    line.text(u"SPYS"_qs),
                    line.text(u"SPPC"_qs),
                    line.text(u"ZYDH"_qs)};
    // These come from the LEFT JOIN, so a goods code with no BOMPM row gives null values here.
    r.goods = {line.text(u"PartName"_qs), line.text(u"PartUnit"_qs), line.text(u"SPLB"_qs)};
    return r;
}
}  // namespace

bool UsesPrintStaging(const QString& kind) {
    return tablesOf(kind).has_value();
}

std::optional<RowSet> PrintStagingRows(const Database& db, const SizeGroupTables& sizes, const QString& kind,
                                       const QString& number) {
    const auto t = tablesOf(kind);
    if (!t) return std::nullopt;
    QVariant total;
    RowSet lines;
    db.readTransaction([&] {
        total =
            db.scalar(u"SELECT JSHJ FROM "_qs + t->header + u" WHERE "_qs + t->key + u" = ?"_qs, {number});
        // Ordering by FLH keeps the lines of one grid row adjacent, which the grouping loop below
        // relies on.
        lines = db.query(
            u"SELECT m.FLH, m.SPBH, m.SL, m.JS, m.SJSL, m.DJ, m.HSDJ, m.SAV, m.ZK, m.ZRJE, m.HWMC, m.SPYS, "
            "m.SPPC, m.ZYDH, m.SPGG, b.PartName, b.PartUnit, b.SPLB FROM "_qs +
                t->lines + u" m LEFT JOIN BOMPM b ON b.PartNumber = m.SPBH WHERE m."_qs + t->key +
                u" = ? ORDER BY m.FLH, m.JS"_qs,
            {number});
    });
    // The words are worked once from the header total to two places and repeated on every staged
    // row.
    const QString words = AmountInWords(Money::fromVariant(total).toPlainText(2));

    QVector<StagingRow> staged;
    for (const Row& line : lines) {
        // A new staged row starts whenever FLH changes, so each FLH of the ordered lines yields
        // exactly one row.
        if (staged.isEmpty() || staged.last().FLH != line.integer(u"FLH"_qs))
            staged.append(firstLineOfGridRow(number, line));
        StagingRow& r = staged.last();
        const QString size = line.trimmed(u"SPGG"_qs);
        const double quantity = line.number(u"SL"_qs);
        // The catch-all slot sums every size it receives, while any other slot takes the quantity
        // of the last line that maps to it.
        const int slot = sizes.SizeSlotOf(size, line.trimmed(u"SPLB"_qs));
        if (slot == kSlots)
            r.sizes[slot] += quantity;
        else
            r.sizes[slot] = quantity;
        // Each line appends two spaces, its size and its quantity: sizes S 3 and M 2.5 give "  S 3
        // M 2.5".
        r.BZFS += u"  "_qs + size + u' ' + quantityText(quantity);
    }

    const auto columns = stagingColumns();
    QVector<Row> rows;
    rows.reserve(staged.size());
    for (const StagingRow& r : staged) {
        QVector<QVariant> values = r.lineFields;
        for (int s = 1; s <= kSlots; ++s) values << r.sizes[s];
        values << r.BZFS << words;
        for (const QVariant& g : r.goods) values << g;
        rows.append(Row(columns, std::move(values)));
    }
    // A document with no lines gives an empty RowSet that still has the columns, not nothing.
    return RowSet(columns, std::move(rows));
}

}  // namespace jinlv
