#pragma once

#include <QList>
#include <QString>

#include "reports/ReportRequest.h"

namespace jinlv {

// What a summary report groups by. The query groups and orders by the member's keys in their order.
enum class KeyField { Date, Goods, Colour, Size, Partner, Employee, Cashier };

// What one grid column of a summary report shows.
enum class CellSource {
    Hidden,  // an empty column of width 0
    Date,
    GoodsCode,
    GoodsName,
    Unit,
    Colour,
    PartnerCode,
    PartnerName,
    EmployeeCode,
    EmployeeName,
    Cashier,
    Sizes,            // the size columns, "另计" and "小计"
    Quantity,         // 数量
    UnitPrice,        // amount ÷ quantity (sales) or the plain average of the line prices (purchases)
    Amount,           // JE
    Tax,              // SE
    Gross,            // JSHJ
    Allowance,        // ZRJE
    LinePriceAmount,  // Σ DJ × SL
    LineTax,          // Σ (HSDJ − DJ) × SL
    LineGross,        // Σ HSDJ × SL
    CostPrice,        // the goods' JG2
    CostAmount,       // Σ SL × JG2
    SalePrice,        // the goods' JG1
    SaleAmount,       // Σ SL × JG1
    PriceMargin,      // Σ SL × (JG1 − JG2)
    Discount,         // the first line's ZK followed by "%"
    PaidPrice,        // amount ÷ 小计, empty while 小计 is 0
    PriceAllowance,   // Σ SL × JG1 − amount
    PaidMargin,       // amount − Σ SL × JG2; Σ SL × (JG1 − JG2) in subtotal and total rows
};

struct ColumnSpec {
    CellSource source = CellSource::Hidden;
    QString caption;
    int width = 0;  // twips; for Sizes the width of each size and "另计" column
};

// One member of the summary family: which report name and layouts it serves, what it groups by, its grid
// columns (from column 0) and where it closes groups with a "小计" row.
struct SummaryMember {
    QString reportName;
    QList<SizeLayout> layouts;  // empty: every layout
    QList<KeyField> keys;
    QList<ColumnSpec> columns;
    QList<KeyField> subtotalKeys;  // empty: no subtotal rows
    int subtotalWidth = 700;       // the "小计" column of the sizes
    bool partnerHeading = false;   // a row with the partner's code and name before each partner's rows
    bool plainTotalTaxes = false;  // 税额, 价税金额 and 折让金额 of subtotal and total rows with 2 decimals

    bool hasSizes() const { return keys.contains(KeyField::Size); }
};

// The member of a report name and layout; nullptr for a name outside the summary family. "销货单列表" and
// "进货单列表" are document lists, not summary members.
const SummaryMember* FindSummaryMember(const QString& reportName, SizeLayout layout);
// Every member, for tests and the command line.
const QList<SummaryMember>& SummaryMembers();

}  // namespace jinlv
