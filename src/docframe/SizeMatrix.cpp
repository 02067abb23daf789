/*
 * Holds the rows of a size-matrix goods document and the lookups its cells need. setUp must run
 * its steps in order: the kind and size tables first, then the pick lists, the layout, the
 * parameters and the goods, and last a blank row. Cells are kept as text, and totals are parsed
 * from that text each time. The matrix holds at least one row after construction and after
 * blank().
 */
#include "docframe/SizeMatrix.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {

// A list of one blank entry followed by the trimmed, non-empty values of the query's first column.
QStringList listHeadedByBlank(const Database& db, const QString& sql) {
    // The list starts with an empty entry so that a cell can be cleared; blank and whitespace-only
    // values are dropped.
    QStringList list{QString()};
    for (const Row& r : db.query(sql)) {
        const QString value = r.value(0).toString().trimmed();
        if (!value.isEmpty()) list << value;
    }
    return list;
}

}  // namespace

SizeMatrix::SizeMatrix(QObject* parent) : QObject(parent) {
    // Starts with one empty row so that rows_[0] exists before setUp.
    rows_.resize(1);
}

SizeMatrix::~SizeMatrix() = default;

void SizeMatrix::setUp(const Database& db, const QString& kind, const SizeMatrixOptions& options,
                       const SizeGroupTables& sizes) {
    kind_ = kind;
    options_ = options;
    // Only the address is kept, so the size tables must outlive the matrix.
    sizes_ = &sizes;
    setUpLists(db);
    layout_.load(db, kind_, sizes);
    // Runs after setUpLists, because setParameters checks the warehouse against warehouses_.
    reloadParameters(db);
    goods_.load(db);
    blank();
}

void SizeMatrix::setUpLists(const Database& db) {
    colours_ = listHeadedByBlank(db, u"SELECT SPYS FROM FzSpys ORDER BY SPYS"_qs);
    packings_ = listHeadedByBlank(db, u"SELECT FHFS FROM FZFHFS ORDER BY FHFS"_qs);
    warehouses_ = listHeadedByBlank(db, u"SELECT HWMC FROM Kc_Hwmc ORDER BY HWMC"_qs);
}

void SizeMatrix::setParameters(const DocumentParameters& parameters) {
    parameters_ = parameters;
    // The warehouse of the parameters counts only when it is one of the warehouses.
    defaultWarehouse_ = warehouses_.contains(parameters_.warehouse) && !parameters_.warehouse.isEmpty()
                            ? parameters_.warehouse
                            : QString();
}

void SizeMatrix::reloadLayout(const Database& db) {
    // Without size tables the layout stays as it was, but views are still told to reset.
    if (sizes_) layout_.load(db, kind_, *sizes_);
    Q_EMIT rowsReset();
}

void SizeMatrix::reloadParameters(const Database& db) {
    setParameters(LoadDocumentParameters(db, kind_));
}

void SizeMatrix::setCell(int r, int c, const QString& text) {
    // Out-of-range cells are ignored silently rather than asserted.
    if (r < 0 || r >= rows_.size() || c < 0 || c >= MatrixColumn::Count) return;
    rows_[r][c] = text;
}

int SizeMatrix::appendRow() {
    rows_.append(SizeMatrixRow{});
    Q_EMIT rowAppended(rows_.size() - 1);
    return rows_.size() - 1;
}

void SizeMatrix::blank() {
    // The partner and its prices are cleared along with the rows, so a new document does not reuse
    // the last partner's prices.
    partner_.clear();
    partnerPrices_.clear();
    rows_.clear();
    rows_.resize(1);
    Q_EMIT rowsReset();
    recomputeTotals();
}

void SizeMatrix::setPartner(const Database& db, const QString& partnerCode) {
    QHash<QString, PartnerPrice> prices;
    const QString code = partnerCode.trimmed();
    // An empty or whitespace-only code skips the query and leaves the matrix with no partner
    // prices.
    if (!code.isEmpty()) {
        for (const Row& r :
             db.query(u"SELECT SPBH, DJ, SAV, HSDJ, ZK FROM Xs_Khbj WHERE KHBH = ?"_qs, {code})) {
            // Prices are keyed by trimmed goods code; a duplicate code keeps the last row read.
            prices.insert(r.trimmed(u"SPBH"_qs), PartnerPrice{r.money(u"DJ"_qs), r.number(u"SAV"_qs),
                                                              r.money(u"HSDJ"_qs), r.number(u"ZK"_qs)});
        }
    }
    setPartnerPrices(code, std::move(prices));
}

void SizeMatrix::setPartnerPrices(const QString& partnerCode, QHash<QString, PartnerPrice> prices) {
    partner_ = partnerCode.trimmed();
    partnerPrices_ = std::move(prices);
}

void SizeMatrix::recomputeTotals() {
    SizeMatrixTotals t;
    for (const SizeMatrixRow& row : rows_) {
        // Each total is parsed again from the text every row shows, so cells typed but not yet
        // left are counted as they stand.
        t.amount += ParseMoney(row[MatrixColumn::Amount]);
        t.tax += ParseMoney(row[MatrixColumn::Tax]);
        t.total += ParseMoney(row[MatrixColumn::Total]);
        t.allowance += ParseMoney(row[MatrixColumn::Allowance]);
        t.cost += ParseMoney(row[MatrixColumn::CostPrice]);
        t.costAmount += ParseMoney(row[MatrixColumn::CostAmount]);
        t.quantity += CellNumber(row[MatrixColumn::Quantity]);
    }
    totals_ = t;
    Q_EMIT totalsChanged();
}

void SizeMatrix::recomputeRow(int r) {
    // r is not range-checked here: callers must pass an existing row.
    RecomputeRowQuantity(rows_[r]);
    RecomputeRowAmounts(rows_[r], options_.amountDecimals);
}

QString SizeMatrix::sizeGroupOf(const QString& category) const {
    const QString name = category.trimmed();
    // Falls back to the all-sizes group when there are no tables, when the category is blank, or
    // when the tables do not know it.
    if (sizes_ && !name.isEmpty() && sizes_->category(name)) return name;
    return SizeGroupTables::kAllSizesCategory;
}

}  // namespace jinlv
