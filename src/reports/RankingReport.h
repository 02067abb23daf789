#pragma once

#include <QStringList>
#include <QVector>

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "store/Money.h"

namespace jinlv {

struct BoundCondition;

inline const QString kDefaultRankingMode = u"按商品尺码排行"_qs;
// The seven modes in the order of the window's list.
const QStringList& RankingModes();
// "数量", "平均单价", "销售额", "成本单价", "销售成本", "毛利"
const QStringList& RankingMeasureTexts();

// One ranked group: its key texts and its signed figures.
struct RankingRow {
    QStringList keys;
    double quantity = 0;
    Money amount;
    Money cost;
    Money costPrice;
    bool hasCostPrice = false;
    bool hasAveragePrice() const { return quantity != 0; }
    Money averagePrice() const;
    Money margin() const { return amount - cost; }
};

// The grouped figures of one mode, read with one query. The window keeps them, so that a change of measure,
// direction or total row only sorts and lays out again.
struct RankingData {
    QString mode;
    QVector<RankingRow> rows;    // in the order of their keys
    QVector<QStringList> texts;  // each row's cells, written once
    int amountDecimals = 0;
};

RankingData QueryRanking(const ReportContext& context, const ReportRequest& request,
                         BoundCondition* condition = nullptr);
// The grid: the mode's key columns and the six figures, sorted by the shown value of the request's measure
// (rows without an average price first when ascending), ties in key order, and the "合计" row when asked.
ReportTable LayOutRanking(const RankingData& data, const ReportRequest& request, int amountDecimals);
ReportTable BuildRanking(const ReportContext& context, const ReportRequest& request,
                         BoundCondition* condition = nullptr);

}  // namespace jinlv
