#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

namespace jinlv {

struct LoginContext;

// How the quantities of a report are spread: by size, by colour, by size and colour, or one row per goods.
enum class SizeLayout { Size = 0, Colour = 1, SizeAndColour = 2, Single = 3 };

// Which documents a report reads by one yes/no property (approved, return): without them, with them, or only
// them ("不含", "包含", "仅为…").
enum class DocumentFilter { Without = 0, With = 1, Only = 2 };

// The ranking's sort measure and its grouping.
enum class RankingMeasure { Quantity, AveragePrice, Amount, CostPrice, CostAmount, Margin };

// Everything an operator chose for one report, as plain values: the selection dialog fills it, the report
// window and the command line run it, the dispatcher hands it from one to the other. Typed patterns stay as
// typed ('*' and '?' are the wildcards); report core binds every value.
struct ReportRequest {
    static inline const QString kAll = u"(全部)"_qs;

    QString reportName;  // "销售日报表", "库存总帐", "客户交易汇总", …
    QDate from;
    QDate to;
    QString period;  // yyyymm of the stock ledger
    SizeLayout layout = SizeLayout::SizeAndColour;

    QString category = kAll;   // goods category, or a pattern of categories
    QString warehouse = kAll;  // stock ledger
    QString colour = kAll;

    QString employeeCode;
    QString partnerCode;  // customer or supplier code pattern
    QString partnerName;  // customer or supplier name pattern
    bool partnerOr = false;
    QString goodsCode;
    QString goodsName;
    bool goodsOr = false;
    QString remark;  // statements: remark pattern

    DocumentFilter unapproved = DocumentFilter::Without;
    DocumentFilter returns = DocumentFilter::Without;

    // Ranking: the mode ("按商品尺码排行", …), measure, direction and total row.
    QString mode;
    RankingMeasure measure = RankingMeasure::Quantity;
    bool descending = false;
    bool totalRow = true;

    bool isValid() const { return !reportName.isEmpty(); }
};

// The texts of the layouts, as the dialogs and the command line name them.
QString SizeLayoutText(SizeLayout layout);
// The layout of a text ("尺码", "颜色", "尺码与颜色", "单品" or 0–3); false when it names none.
bool ParseSizeLayout(const QString& text, SizeLayout* layout);

}  // namespace jinlv

Q_DECLARE_METATYPE(jinlv::ReportRequest)
