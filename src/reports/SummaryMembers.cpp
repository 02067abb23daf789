/*
 * Builds, once, the table of summary report members that FindSummaryMember searches. Each member
 * fixes, for one report name, the layouts it serves, the keys it groups by, its grid columns and
 * where it closes a "小计" group. addDaily and addStatistics add one member per layout for a name.
 * perKeyAndGoods builds the rows per partner, employee or cashier and goods, with a subtotal per
 * key. Lookup returns the first member in build order whose name matches and whose layouts allow
 * the layout.
 */
#include "reports/SummaryMember.h"

namespace jinlv {

namespace {

using S = CellSource;
using K = KeyField;
using L = SizeLayout;

// Column widths in twips, as ColumnSpec's width. kNarrow is also the width that sizes() gives each
// size and "另计" column.
constexpr int kCode = 1200, kDate = 1000, kName = 2000, kNarrow = 400, kMoney = 1200, kPrice = 900,
              kQuantity = 800, kSmallMoney = 1000;

ColumnSpec col(S source, const char16_t* caption, int width) {
    return {source, QString::fromUtf16(caption), width};
}
// An empty column of width 0. Filler writes the "小计"/"合计" label into column 1 of subtotal and
// total rows. A leading hidden column therefore puts the label under the second column, for
// example the date of the daily reports.
ColumnSpec hidden() {
    return {S::Hidden, {}, 0};
}
// The size block. Filler expands it into one column per size heading of the request's category,
// plus a "小计" column of the member's subtotalWidth, so the empty caption here is never shown.
ColumnSpec sizes() {
    return {S::Sizes, {}, kNarrow};
}

QList<ColumnSpec> goodsColumns() {
    return {col(S::GoodsCode, u"货品编号", kCode), col(S::GoodsName, u"货品名称", kName),
            col(S::Unit, u"单位", kNarrow)};
}

// The price columns of the size-and-colour layouts.
QList<ColumnSpec> priceColumns(int width) {
    return {col(S::CostPrice, u"进价", width), col(S::CostAmount, u"进价金额", width),
            col(S::SalePrice, u"销价", width), col(S::SaleAmount, u"销价金额", width),
            col(S::PriceMargin, u"进销差额", width)};
}

// Amount, tax and gross from the lines' JE, SE and JSHJ sums. The width is a parameter so
// perKeyAndGoods can pass a narrower one for the customer report.
QList<ColumnSpec> taxColumns(int width = kMoney) {
    return {col(S::Amount, u"货款金额", width), col(S::Tax, u"税额", width),
            col(S::Gross, u"价税金额", width)};
}

// The daily reports of sales and purchases: by date, with a "小计" per day.
void addDaily(QList<SummaryMember>& t, const QString& name, int amountWidthSizeColour,
              int subtotalWidthSizeColour) {
    const auto date = col(S::Date, u"日期", kDate);
    // Size layout: one grid row per date and goods, with the quantities spread over the size
    // columns and a subtotal closing each date.
    t.append({name,
              {L::Size},
              {K::Date, K::Goods, K::Size},
              QList<ColumnSpec>{hidden(), date} + goodsColumns() + QList<ColumnSpec>{sizes()} + taxColumns(),
              {K::Date}});
    // Colour layout: no size columns. Its amounts are the line-price products (DJ and HSDJ times
    // quantity) rather than the lines' JE, SE and JSHJ sums.
    t.append({name,
              {L::Colour},
              {K::Date, K::Goods, K::Colour},
              QList<ColumnSpec>{hidden(), date} + goodsColumns() +
                  QList<ColumnSpec>{col(S::Colour, u"颜色", kNarrow), col(S::Quantity, u"数量", kQuantity),
                                    col(S::LinePriceAmount, u"货款金额", kMoney),
                                    col(S::LineTax, u"税额", kMoney), col(S::LineGross, u"价税金额", kMoney)},
              {K::Date}});
    // Size-and-colour layout: the date sits at column 0. The "小计"/"合计" label of non-data rows
    // therefore lands in the goods-code column, which those rows leave blank.
    SummaryMember sizeColour{name,
                             {L::SizeAndColour},
                             {K::Date, K::Goods, K::Colour, K::Size},
                             QList<ColumnSpec>{date} + goodsColumns() +
                                 QList<ColumnSpec>{col(S::Colour, u"颜色", kNarrow), sizes(),
                                                   col(S::Amount, u"货款金额", amountWidthSizeColour)} +
                                 priceColumns(kPrice),
                             {K::Date}};
    // The size "小计" width differs between sales (kNarrow) and purchases (700), so it is set after
    // construction instead of keeping the default.
    sizeColour.subtotalWidth = subtotalWidthSizeColour;
    t.append(sizeColour);
    // Single layout: one quantity per date and goods, with no size or colour.
    t.append({name,
              {L::Single},
              {K::Date, K::Goods},
              QList<ColumnSpec>{hidden(), date} + goodsColumns() +
                  QList<ColumnSpec>{col(S::Quantity, u"数量", kQuantity)} + taxColumns(),
              {K::Date}});
}

// The statistics of sales and purchases: by goods, no subtotals.
void addStatistics(QList<SummaryMember>& t, const QString& name, QList<ColumnSpec> sizeColourHead,
                   ColumnSpec sizeColourPrice, int sizeColourAmountWidth, int subtotalWidthSizeColour) {
    // Filler fills this only in data rows: amount ÷ quantity, or the average line price for
    // sources that set averageLinePrice.
    const auto price = col(S::UnitPrice, u"单价", kMoney);
    // Size layout with no subtotal keys, so only the final "合计" row follows the goods rows.
    t.append({name,
              {L::Size},
              {K::Goods, K::Size},
              QList<ColumnSpec>{hidden()} + goodsColumns() + QList<ColumnSpec>{sizes(), price} + taxColumns(),
              {}});
    SummaryMember colour{
        name,
        {L::Colour},
        {K::Goods, K::Colour},
        QList<ColumnSpec>{hidden()} + goodsColumns() +
            QList<ColumnSpec>{col(S::Colour, u"颜色", kNarrow), col(S::Quantity, u"数量", kQuantity), price} +
            taxColumns(),
        {}};
    // With no subtotal rows, only the "合计" row prints 税额, 价税金额 and 折让金额 with two decimals.
    colour.plainTotalTaxes = true;
    t.append(colour);
    // sizeColourHead supplies column 0, so sales and purchases can give the goods code different
    // widths. sizeColourPrice lets purchases caption the price "均价".
    SummaryMember sizeColour{
        name,
        {L::SizeAndColour},
        {K::Goods, K::Colour, K::Size},
        sizeColourHead +
            QList<ColumnSpec>{col(S::GoodsName, u"货品名称", kName), col(S::Unit, u"单位", kNarrow),
                              col(S::Colour, u"颜色", kNarrow), sizes(), sizeColourPrice,
                              col(S::Amount, u"货款金额", sizeColourAmountWidth)} +
            priceColumns(kPrice),
        {}};
    sizeColour.subtotalWidth = subtotalWidthSizeColour;
    t.append(sizeColour);
    SummaryMember single{name,
                         {L::Single},
                         {K::Goods},
                         QList<ColumnSpec>{hidden()} + goodsColumns() +
                             QList<ColumnSpec>{col(S::Quantity, u"数量", kQuantity), price} + taxColumns(),
                         {}};
    single.plainTotalTaxes = true;
    t.append(single);
}

// One row per partner (or employee, cashier) and goods with a "小计" per partner.
SummaryMember perKeyAndGoods(const QString& name, K key, QList<ColumnSpec> keyColumns, int amountWidth) {
    // Layouts stay empty, so the member serves every layout unless the caller narrows it. The
    // key's columns come first, and a subtotal closes each key value.
    SummaryMember m{
        name,
        {},
        {key, K::Goods},
        keyColumns + goodsColumns() +
            QList<ColumnSpec>{col(S::Quantity, u"数量", kQuantity), col(S::UnitPrice, u"单价", kMoney)} +
            taxColumns(amountWidth) + QList<ColumnSpec>{col(S::Allowance, u"折让金额", kSmallMoney)},
        {key}};
    m.plainTotalTaxes = true;
    return m;
}

QList<SummaryMember> buildMembers() {
    // Build order decides which member FindSummaryMember returns when two members could match a
    // name and layout.
    QList<SummaryMember> t;
    // Sales.
    addDaily(t, u"销售日报表"_qs, kPrice, kNarrow);
    addStatistics(t, u"销售统计表"_qs, {col(S::GoodsCode, u"货品编号", kCode)},
                  col(S::UnitPrice, u"单价", kMoney), kMoney, 700);
    // One customer grid serves all three size layouts. It groups by partner, goods, colour and
    // size, so even the Size layout shows colours, with a "小计" per customer.
    SummaryMember customerSizes{
        u"客户统计表"_qs,
        {L::Size, L::Colour, L::SizeAndColour},
        {K::Partner, K::Goods, K::Colour, K::Size},
        QList<ColumnSpec>{col(S::PartnerCode, u"客户编号", kCode), col(S::PartnerName, u"客户名称", kName)} +
            goodsColumns() +
            QList<ColumnSpec>{
                col(S::Colour, u"颜色", kNarrow), sizes(), col(S::SalePrice, u"销价", kSmallMoney),
                col(S::Discount, u"折扣", kSmallMoney), col(S::PaidPrice, u"单价", kSmallMoney),
                col(S::CostPrice, u"进价", kSmallMoney), col(S::SaleAmount, u"销价金额", kSmallMoney),
                col(S::Amount, u"实收金额", kSmallMoney), col(S::CostAmount, u"进价金额", kSmallMoney),
                col(S::PriceAllowance, u"折让金额", kSmallMoney),
                col(S::PaidMargin, u"进销差额", kSmallMoney)},
        {K::Partner}};
    customerSizes.subtotalWidth = kNarrow;
    t.append(customerSizes);
    // perKeyAndGoods leaves the layouts empty. Narrowing them to Single splits the layouts between
    // the two customer members.
    SummaryMember customerSingle = perKeyAndGoods(
        u"客户统计表"_qs, K::Partner,
        {hidden(), col(S::PartnerCode, u"客户编号", kCode), col(S::PartnerName, u"客户名称", kName)},
        kSmallMoney);
    customerSingle.layouts = {L::Single};
    t.append(customerSingle);
    t.append(perKeyAndGoods(
        u"业绩统计表"_qs, K::Employee,
        {hidden(), col(S::EmployeeCode, u"工作编号", kCode), col(S::EmployeeName, u"销售人员", kName)},
        kMoney));
    // Two hidden columns put the cashier at column 2, where the customer and employee members show
    // the key's name.
    t.append(perKeyAndGoods(u"收银统计表"_qs, K::Cashier,
                            {hidden(), hidden(), col(S::Cashier, u"收银员", kCode)}, kMoney));

    // Purchases.
    addDaily(t, u"进货日报表"_qs, kMoney, 700);
    // Purchases give column 0 the narrower kPrice width, caption the price "均价" and narrow the
    // size "小计" to kNarrow.
    addStatistics(t, u"进货统计表"_qs, {col(S::GoodsCode, u"货品编号", kPrice)},
                  col(S::UnitPrice, u"均价", kPrice), kPrice, kNarrow);
    // The partner is a key but has no column. partnerHeading writes a row with its code and name
    // before each partner's rows. Subtotals close whenever the partner or the date changes.
    SummaryMember supplierSizes{u"厂商统计表"_qs,
                                {L::SizeAndColour},
                                {K::Partner, K::Date, K::Goods, K::Colour, K::Size},
                                QList<ColumnSpec>{col(S::Date, u"日期", kDate)} + goodsColumns() +
                                    QList<ColumnSpec>{col(S::Colour, u"颜色", kNarrow), sizes(),
                                                      col(S::Amount, u"货款金额", kMoney)} +
                                    priceColumns(kPrice),
                                {K::Partner, K::Date}};
    supplierSizes.partnerHeading = true;
    t.append(supplierSizes);
    SummaryMember supplierSingle = perKeyAndGoods(
        u"厂商统计表"_qs, K::Partner,
        {hidden(), col(S::PartnerCode, u"厂商编号", kCode), col(S::PartnerName, u"厂商名称", kName)}, kMoney);
    // The remaining three layouts share the plain per-supplier grid.
    supplierSingle.layouts = {L::Size, L::Colour, L::Single};
    t.append(supplierSingle);
    return t;
}

}  // namespace

// A function-local static is initialised once, even with concurrent first callers, and lives until
// program exit. The pointers that FindSummaryMember returns therefore stay valid.
const QList<SummaryMember>& SummaryMembers() {
    static const QList<SummaryMember> members = buildMembers();
    return members;
}

// Linear search in build order. For example, "客户统计表" with SizeLayout::Single skips customerSizes,
// whose layouts exclude Single, and returns customerSingle.
const SummaryMember* FindSummaryMember(const QString& reportName, SizeLayout layout) {
    for (const SummaryMember& m : SummaryMembers())
        if (m.reportName == reportName && (m.layouts.isEmpty() || m.layouts.contains(layout))) return &m;
    return nullptr;
}

}  // namespace jinlv
