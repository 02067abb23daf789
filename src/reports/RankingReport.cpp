/*
 * Ranks sales groups in two steps. QueryRanking runs one grouped query for the mode named in the
 * request. It sums signed quantity, amount and cost at JG2, gets the groups back in key order, and
 * writes each group's cell texts once. LayOutRanking then sorts the row indices by the chosen
 * measure with a stable sort, so ties stay in key order. It reuses the stored texts when the
 * decimals match and appends the total row when asked. BuildRanking chains both steps, and a
 * holder of RankingData can lay it out again without querying.
 */
#include "reports/RankingReport.h"

#include <algorithm>

#include "reports/BoundCondition.h"
#include "reports/DocumentSource.h"
#include "reports/ReportCells.h"
#include "reports/ReportReading.h"
#include "store/Database.h"

namespace jinlv {

namespace {

// A column with key -1 writes an empty cell. The figure columns follow the mode's own columns.
struct RankingColumn {
    QString caption;
    int width = 0;
    int key = -1;  // index into the mode's key texts; -1 for an empty column
};

struct RankingMode {
    QString name;
    QStringList select;  // key texts, in the order of RankingRow::keys
    QStringList groupBy;
    QList<RankingColumn> columns;  // from column 0
    bool partner = false;
};

// Each mode's select keys match RankingRow::keys by position, and a column's key indexes into
// them. For example, the size mode's 尺码 column shows key 1, L.SPGG. Keys that are not grouped are
// wrapped in MIN() so the GROUP BY stays valid.
const QList<RankingMode>& modes() {
    static const QList<RankingMode> list = {
        {u"按商品排行"_qs,
         {u"L.SPBH"_qs, u"MIN(G.PartName)"_qs, u"MIN(G.PartUnit)"_qs},
         {u"L.SPBH"_qs},
         {{{}, 0, -1}, {u"货品编号"_qs, 1200, 0}, {u"货品名称"_qs, 2000, 1}, {u"单位"_qs, 500, 2}}},
        {u"按商品尺码排行"_qs,
         {u"L.SPBH"_qs, u"L.SPGG"_qs, u"MIN(G.PartName)"_qs, u"MIN(G.PartUnit)"_qs},
         {u"L.SPBH"_qs, u"L.SPGG"_qs},
         {{u"货品编号"_qs, 1200, 0}, {u"货品名称"_qs, 2000, 2}, {u"单位"_qs, 500, 3}, {u"尺码"_qs, 1000, 1}}},
        {u"按客户排行"_qs,
         {u"H.KHBH"_qs, u"MIN(P.KHMC)"_qs},
         {u"H.KHBH"_qs},
         {{{}, 0, -1}, {u"客户编号"_qs, 1200, 0}, {u"客户名称"_qs, 2000, 1}},
         true},
        {u"按类别排行"_qs,
         {u"G.SPLB"_qs},
         {u"G.SPLB"_qs},
         {{u"货品编号"_qs, 0, -1}, {u"货品名称"_qs, 0, -1}, {u"货品类别"_qs, 1000, 0}}},
        {u"按销售人员排行"_qs,
         {u"H.GZBH"_qs, u"MIN(H.XSRY)"_qs},
         {u"H.GZBH"_qs},
         {{{}, 0, -1}, {u"工作编号"_qs, 1200, 0}, {u"销售人员"_qs, 2000, 1}}},
        {u"按部门排行"_qs,
         {u"H.BMMC"_qs},
         {u"H.BMMC"_qs},
         {{{}, 0, -1}, {{}, 0, -1}, {u"部门名称"_qs, 1000, 0}}},
        {u"按货位排行"_qs,
         {u"L.HWMC"_qs},
         {u"L.HWMC"_qs},
         {{{}, 0, -1}, {{}, 0, -1}, {u"货位名称"_qs, 2000, 0}}},
    };
    return list;
}

const RankingMode& modeOf(const QString& name) {
    for (const RankingMode& m : modes())
        if (m.name == name) return m;
    // An unknown mode name falls back to entry 1, the size mode.
    return modes()[1];
}

// The shown value a row is ranked by; rows without one come first.
std::pair<bool, double> sortValue(const RankingRow& r, RankingMeasure measure) {
    // The flag is compared first, so {false, 0} sorts before {true, -5}. Rows without a value
    // therefore come first when ascending and last when descending.
    switch (measure) {
        case RankingMeasure::Quantity:
            return {true, r.quantity};
        case RankingMeasure::AveragePrice:
            return {r.hasAveragePrice(), r.averagePrice().toDouble()};
        case RankingMeasure::Amount:
            return {true, r.amount.toDouble()};
        case RankingMeasure::CostPrice:
            return {r.hasCostPrice, r.costPrice.toDouble()};
        case RankingMeasure::CostAmount:
            return {true, r.cost.toDouble()};
        case RankingMeasure::Margin:
            return {true, r.margin().toDouble()};
    }
    // This return is used only for a measure not handled above, and means no value.
    return {false, 0};
}

QStringList rankingTexts(const RankingMode& mode, const RankingRow& r, int dec) {
    QStringList texts;
    for (const RankingColumn& c : mode.columns)
        texts << (c.key < 0 ? QString() : KeyText(r.keys.value(c.key)));
    // The six figures follow the key cells. The average price and cost price cells are blank when
    // the row has no such value.
    texts << QuantityText(r.quantity) << (r.hasAveragePrice() ? MoneyText(r.averagePrice(), dec) : QString())
          << MoneyText(r.amount, dec) << (r.hasCostPrice ? MoneyText(r.costPrice, dec) : QString())
          << MoneyText(r.cost, dec) << MoneyText(r.margin(), dec);
    return texts;
}

}  // namespace

const QStringList& RankingModes() {
    static const QStringList names = [] {
        QStringList n;
        for (const RankingMode& m : modes()) n << m.name;
        return n;
    }();
    return names;
}

const QStringList& RankingMeasureTexts() {
    static const QStringList texts{u"数量"_qs,     u"平均单价"_qs, u"销售额"_qs,
                                   u"成本单价"_qs, u"销售成本"_qs, u"毛利"_qs};
    return texts;
}

Money RankingRow::averagePrice() const {
    // For example, an amount of 100 over 8 units gives 12.5. Zero quantity gives an empty Money,
    // matching hasAveragePrice() being false.
    return quantity == 0 ? Money{} : Money::fromDouble(amount.toDouble() / quantity);
}

RankingData QueryRanking(const ReportContext& context, const ReportRequest& request,
                         BoundCondition* conditionOut) {
    // The ranking always reads sales documents.
    const DocumentSource& src = DocumentSource::Sales();
    const RankingMode& mode = modeOf(request.mode);
    bool partnerInCondition = false;
    const BoundCondition condition =
        DocumentCondition(src, request, context.db.dialect(), &partnerInCondition);
    if (conditionOut) *conditionOut = condition;
    // After the n keys come the figures at n..n+3: SL, JE, CBJE and CBDJ; CBDJ is not signed. The
    // partner is joined when the mode or the condition needs it. GROUP BY doubles as ORDER BY,
    // which gives the key order.
    const QString sql = u"SELECT "_qs + mode.select.join(u", "_qs) + u", "_qs + src.signedSum(u"L.SL"_qs) +
                        u" AS SL, "_qs + src.signedSum(u"L.JE"_qs) + u" AS JE, "_qs +
                        src.signedSum(u"L.SL * G.JG2"_qs) + u" AS CBJE, MIN(G.JG2) AS CBDJ FROM "_qs +
                        src.from(mode.partner || partnerInCondition) + u" WHERE "_qs + condition.where() +
                        u" GROUP BY "_qs + mode.groupBy.join(u", "_qs) + u" ORDER BY "_qs +
                        mode.groupBy.join(u", "_qs);
    RankingData data;
    const int n = mode.select.size();
    ReadReport(context.db, [&] {
        // data is reset inside the body, so it holds only what the last run of this body read.
        data = RankingData{};
        data.mode = mode.name;
        ForEachRow(context.db, sql, condition.params, [&](const ReportRow& row) {
            RankingRow r;
            for (int i = 0; i < n; ++i) r.keys << row.value(i).toString().trimmed();
            r.quantity = NumberOf(row.value(n));
            r.amount = MoneyOf(row.value(n + 1));
            r.cost = MoneyOf(row.value(n + 2));
            // A null CBDJ leaves hasCostPrice false and the cost price cell blank.
            r.hasCostPrice = !row.value(n + 3).isNull();
            r.costPrice = MoneyOf(row.value(n + 3));
            data.texts.append(rankingTexts(mode, r, context.amountDecimals));
            data.rows.append(std::move(r));
        });
    });
    // The decimals the texts were written with are recorded, so LayOutRanking can tell whether the
    // texts can be reused.
    data.amountDecimals = context.amountDecimals;
    return data;
}

ReportTable LayOutRanking(const RankingData& data, const ReportRequest& request, int dec) {
    const RankingMode& mode = modeOf(data.mode);
    QStringList captions;
    QVector<int> widths;
    for (const RankingColumn& c : mode.columns) captions << c.caption, widths << c.width;
    captions << u"销售数量"_qs << u"平均单价"_qs << u"销售货款"_qs << u"成本单价"_qs << u"销售成本"_qs
             << u"销售毛利"_qs;
    widths << 1200 << 1200 << 1200 << 1000 << 1000 << 1000;
    ReportTable table(0, captions.size());
    table.appendRow(captions);
    for (int i = 0; i < widths.size(); ++i) table.setColumnWidth(i, widths[i]);
    if (data.rows.isEmpty()) return table;

    // Row indices are sorted rather than rows, and each row's sort key is computed once
    // beforehand.
    QVector<int> order(data.rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::pair<bool, double>> keys;
    keys.reserve(order.size());
    for (const RankingRow& r : data.rows) keys.push_back(sortValue(r, request.measure));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending order compares b < a. A stable sort therefore keeps equal keys in key order
        // in both directions.
        return request.descending ? keys[b] < keys[a] : keys[a] < keys[b];
    });

    table.reserveRows(order.size() + 2);
    double quantity = 0;
    Money amount, cost;
    // The stored texts are used only when there is one per row and they were written with the same
    // decimals.
    const bool written = data.texts.size() == data.rows.size() && data.amountDecimals == dec;
    for (int i : order) {
        const RankingRow& r = data.rows[i];
        table.appendRow(written ? data.texts[i] : rankingTexts(mode, r, dec));
        quantity += r.quantity;
        amount += r.amount;
        cost += r.cost;
    }
    if (request.totalRow) {
        QStringList texts(captions.size());
        // The label goes in column 1. From first, the figures are quantity, then amount at +2,
        // cost at +4 and margin at +5. Average price and cost price stay blank.
        texts[1] = u"合计"_qs;
        const int first = mode.columns.size();
        texts[first] = QuantityText(quantity);
        texts[first + 2] = MoneyText(amount, dec);
        texts[first + 4] = MoneyText(cost, dec);
        texts[first + 5] = MoneyText(amount - cost, dec);
        table.appendRow(texts, ReportTable::kTotalBackground);
    }
    return table;
}

ReportTable BuildRanking(const ReportContext& context, const ReportRequest& request,
                         BoundCondition* condition) {
    return LayOutRanking(QueryRanking(context, request, condition), request, context.amountDecimals);
}

}  // namespace jinlv
