#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "docframe/LineGoodsList.h"
#include "docframe/SizeMatrixArithmetic.h"
#include "docframe/SizeMatrixLayout.h"
#include "docframe/SizeMatrixOptions.h"
#include "docframe/SizeMatrixRow.h"
#include "docframe/StoredLine.h"
#include "settings/DocumentParameters.h"
#include "store/Money.h"

namespace jinlv {

class Database;
class SizeGroupTables;
struct SizeRun;

// The document totals (C_JsJe … C_JsSL): sums over every row of the amount, tax, total, allowance, cost price
// and cost amount columns and of the row quantities.
struct SizeMatrixTotals {
    Money amount;      // C_JsJe, column 36
    Money tax;         // C_JsSe, column 37
    Money total;       // C_JsJs, column 38
    Money allowance;   // C_JsZr, column 39
    Money cost;        // C_JsCb, column 45
    Money costAmount;  // C_JsMl, column 46
    Money quantity;    // C_JsSL, column 30
};

// One goods taken from the goods catalogue's pick list: its code and the location the list showed.
struct PickedGoods {
    QString code;
    QString location;
};

// What a scanned bar code did.
struct ScanOutcome {
    bool accepted = false;
    int row = 0;         // the row that took the piece
    int currentRow = 0;  // where the cursor goes: the next row after a new goods, the same row otherwise
};

// The lines of a goods document (sales, sales return, purchase receipt, purchase return) as a size matrix:
// one row per goods and colour, one quantity per size slot, then prices, tax, discount and amounts. It looks
// goods up, proposes prices, recomputes a row's amounts and the document totals as cells are left, takes bar
// codes, and loads and saves the stored lines (one per goods, colour and size).
//
// Rows are numbered from 0 here; a row's stored grid row number (FLH) is its index + 1. Cells hold the text
// the grid shows. A widget writes typed text with setCell() and calls leaveCell() when the cursor leaves a
// cell; every recomputation ends with totalsChanged() (JSHJ).
//
// Size slots: a row's size column is the slot of "(全部)" the header shows. A size name is read and written
// in the size group of the row's goods category (or of "(全部)" when the tables do not know the category), on
// loading, scanning and saving alike, so a size keeps its slot through a save and a load.
class SizeMatrix : public QObject {
    Q_OBJECT

public:
    explicit SizeMatrix(QObject* parent = nullptr);
    ~SizeMatrix() override;

    // Set-up (IniFlexGrid): the kind ("XS", "XT", "JH", "JT"), the login options and the size tables (which
    // must outlive the matrix), then the goods list, the colour, packing and warehouse lists, the column
    // settings and the document parameters read from db. Leaves one blank row.
    void setUp(const Database& db, const QString& kind, const SizeMatrixOptions& options,
               const SizeGroupTables& sizes);
    // Pieces of the set-up, for a matrix built without a database.
    void setKind(const QString& kind) { kind_ = kind; }
    void setOptions(const SizeMatrixOptions& options) { options_ = options; }
    void setSizeGroups(const SizeGroupTables& sizes) { sizes_ = &sizes; }
    void setGoods(LineGoodsList goods) { goods_ = std::move(goods); }
    void setParameters(const DocumentParameters& parameters);

    // Reloads the column settings (after the column settings dialog saved) and the parameters (after the
    // parameter dialog saved, and on GridBank).
    void reloadLayout(const Database& db);
    void reloadParameters(const Database& db);

    const QString& kind() const { return kind_; }
    const SizeMatrixOptions& options() const { return options_; }
    const DocumentParameters& parameters() const { return parameters_; }
    const SizeMatrixLayout& layout() const { return layout_; }
    const LineGoodsList& goods() const { return goods_; }
    const SizeGroupTables* sizeGroups() const { return sizes_; }
    // Str_Hwmc: the default warehouse of the parameters when it is one of the warehouses.
    const QString& defaultWarehouse() const { return defaultWarehouse_; }
    // The lists of the colour, packing and warehouse cells, each headed by one blank entry.
    const QStringList& colourList() const { return colours_; }
    const QStringList& packingList() const { return packings_; }
    const QStringList& warehouseList() const { return warehouses_; }

    // Rows.
    int rowCount() const { return rows_.size(); }
    const SizeMatrixRow& row(int r) const { return rows_[r]; }
    const QString& cell(int r, int c) const { return rows_[r][c]; }
    // Typed text goes into the cell at once; nothing is recomputed until the cell is left.
    void setCell(int r, int c, const QString& text);
    // Appends an empty row and returns its index.
    int appendRow();
    // GridBank: one empty row, no partner, zero totals.
    void blank();

    // Leaving cell (r, c) whose text was `before` when the cell was entered: the recomputation of that
    // column.
    void leaveCell(int r, int c, const QString& before);
    // Goods entry of the code in row r: fills the row from the goods list (proposing prices for a new row
    // and, when the option is on, the partner's last price for goods new to the row); a code that is not
    // found clears the row. Returns whether the goods were found. `before` is the code the row held.
    bool enterGoods(int r, const QString& before = {});
    // Bar-code entry of a scanned text in row r (Enter in the code column of a row not filled by goods
    // entry).
    ScanOutcome scan(int r, const QString& scanned);
    // Goods picked in the catalogue fill row r (when it holds no goods yet) and rows appended after the last.
    // Returns the last row filled, or r when nothing was.
    int pick(int r, const QVector<PickedGoods>& picked);
    // Ctrl+D: removes row r (the only row is blanked instead). Returns the row to make current.
    int deleteRow(int r);
    // Fills the sizes of row r with a whole quantity spread by a size run; false when the row holds no goods
    // or the run spreads nothing.
    bool fillSizeRun(int r, int quantity, const SizeRun& run);
    // Whether the row's goods are in the goods list (filled by goods entry or loaded).
    bool rowHoldsKnownGoods(int r) const;

    // Str_KHBH: the partner of the document; its last prices are read once here (one query, inside the
    // caller's read transaction when it has one), not per row.
    void setPartner(const Database& db, const QString& partnerCode);
    // The same with prices already read (tests, a screen that holds them).
    void setPartnerPrices(const QString& partnerCode, QHash<QString, PartnerPrice> prices);
    const QString& partner() const { return partner_; }

    // JSRowHJ: recomputes the totals and emits totalsChanged().
    void recomputeTotals();
    const SizeMatrixTotals& totals() const { return totals_; }
    Money C_JsJe() const { return totals_.amount; }
    Money C_JsSe() const { return totals_.tax; }
    Money C_JsJs() const { return totals_.total; }
    Money C_JsZr() const { return totals_.allowance; }
    Money C_JsCb() const { return totals_.cost; }
    Money C_JsMl() const { return totals_.costAmount; }
    double C_JsSL() const { return totals_.quantity.toDouble(); }

    // GridBrsh: shows the stored lines of document `number` (read in the caller's transaction, if any).
    void load(const Database& db, const QString& number);
    void showLines(const QVector<StoredLine>& lines);
    // SaveGridRec: replaces the stored lines of document `number` by the rows (inside the caller's write
    // transaction, or one of its own). Rows without goods code and size cells of 0 store nothing.
    void save(Database& db, const QString& number) const;
    QVector<StoredLine> linesToStore() const;

    // The size group in which the sizes of a goods category are named.
    QString sizeGroupOf(const QString& category) const;

Q_SIGNALS:
    // JSHJ: the totals were recomputed.
    void totalsChanged();
    // Every row may have changed (set-up, blank, load, a row removed).
    void rowsReset();
    // The cells of one row changed.
    void rowChanged(int row);
    // A row was appended at the end.
    void rowAppended(int row);

private:
    void fillFromGoods(SizeMatrixRow& row, const LineGoods& goods);
    void applyPartnerPrice(SizeMatrixRow& row);
    void clearRow(int r);
    void recomputeRow(int r);
    void setUpLists(const Database& db);

    QString kind_;
    SizeMatrixOptions options_;
    const SizeGroupTables* sizes_ = nullptr;
    LineGoodsList goods_;
    DocumentParameters parameters_;
    SizeMatrixLayout layout_;
    QString defaultWarehouse_;
    QStringList colours_;
    QStringList packings_;
    QStringList warehouses_;
    QString partner_;
    QHash<QString, PartnerPrice> partnerPrices_;
    QVector<SizeMatrixRow> rows_;
    SizeMatrixTotals totals_;
};

}  // namespace jinlv
