/*
 * Builds the stock ledger of one period from Kc_Kczz joined to the goods table. The layout decides
 * the grouping keys and the columns. Colour and single layouts list one row per result row. Size
 * layouts pivot one result row per size into one grid row per goods (and colour), with four blocks
 * (opening, received, issued, closing) of size columns and a subtotal each, followed by price,
 * amount and a broken-run mark. Both paths end with a total row, and SetStockLedgerConcise later
 * hides or shows the size columns of the first three blocks.
 */
#include "reports/StockLedgerReport.h"

#include "reports/BoundCondition.h"
#include "reports/BrokenSizeRun.h"
#include "reports/ReportCells.h"
#include "reports/ReportReading.h"
#include "reports/ReportRequest.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {

// These captions head the blocks' subtotal columns, and SetStockLedgerConcise uses them to find
// those columns again.
const QStringList kBlockSubtotals{u"期初小计"_qs, u"收入小计"_qs, u"发出小计"_qs, u"结存小计"_qs};

BoundCondition ledgerCondition(const ReportContext& ctx, const ReportRequest& r) {
    BoundCondition c;
    // The period number comes from the request's yyyymm text and the open period.
    c.add(u"K.QJ = ?"_qs, {PeriodNumberFor(r.period, ctx.openPeriod)});
    c.addChoice(u"K.HWMC"_qs, r.warehouse);
    c.addCodeAndName(ctx.db.dialect(), u"K.SPBH"_qs, r.goodsCode, u"G.PartName"_qs, r.goodsName, r.goodsOr);
    // The category pattern is added only when it is neither blank nor "(全部)".
    if (!r.category.trimmed().isEmpty() && r.category != ReportRequest::kAll)
        c.addPattern(ctx.db.dialect(), u"G.SPLB"_qs, r.category);
    c.addChoice(u"K.SPYS"_qs, r.colour);
    return c;
}

// The four quantities of a row, a grid row or the report.
struct Quantities {
    double q[4] = {0, 0, 0, 0};  // opening, received, issued, closing
    void add(const Quantities& o) {
        for (int i = 0; i < 4; ++i) q[i] += o.q[i];
    }
};

}  // namespace

void SetStockLedgerConcise(ReportTable& table, bool concise) {
    if (table.rowCount() == 0) return;
    QVector<int> subtotal;
    for (const QString& caption : kBlockSubtotals)
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.text(0, c) == caption) subtotal << c;
    // Only a size layout carries all four subtotal captions; any other grid is left as it is.
    if (subtotal.size() != 4) return;
    // The number of sizes per block comes from the gap between the first two subtotals; e.g.
    // without colour and with ten sizes the subtotals sit at 14 and 25, so n = 10.
    const int n = subtotal[1] - subtotal[0] - 1;
    // The closing block is never touched and keeps the 500 width it got at build time.
    for (int b = 0; b < 3; ++b)
        for (int c = subtotal[b] - n; c < subtotal[b]; ++c) table.setColumnWidth(c, concise ? 0 : 500);
}

ReportTable BuildStockLedger(const ReportContext& ctx, const ReportRequest& r, BoundCondition* conditionOut) {
    const BoundCondition c = ledgerCondition(ctx, r);
    if (conditionOut) *conditionOut = c;
    const SizeLayout layout = r.layout;
    // Size sets only sized, Colour only colour, SizeAndColour both, and Single neither.
    const bool colour = layout == SizeLayout::Colour || layout == SizeLayout::SizeAndColour;
    const bool sized = layout == SizeLayout::Size || layout == SizeLayout::SizeAndColour;
    QString keys = u"K.SPBH"_qs;
    if (colour) keys += u", K.SPYS"_qs;
    if (sized) keys += u", K.SPGG"_qs;
    // Result columns are the k keys, then name at k, unit k+1, category k+2, JG1 k+3, JG2 k+4 and
    // the four quantity sums from k+5; the closing quantity is computed in SQL with nulls counted
    // as 0.
    const QString sql =
        u"SELECT "_qs + keys +
        u", MIN(G.PartName), MIN(G.PartUnit), MIN(G.SPLB), MIN(G.JG1), MIN(G.JG2), SUM(K.QCSL), SUM(K.LRSL), "
        u"SUM(K.LCSL), SUM(COALESCE(K.QCSL, 0) + COALESCE(K.LRSL, 0) - COALESCE(K.LCSL, 0)) "
        u"FROM Kc_Kczz K LEFT JOIN BOMPM G ON K.SPBH = G.PartNumber WHERE "_qs +
        c.where() + u" GROUP BY "_qs + keys + u" ORDER BY "_qs + keys;
    const int dec = ctx.amountDecimals;
    // e.g. SizeAndColour has k = 3 for SPBH, SPYS and SPGG, so the size is at k − 1 = 2.
    const int k = 1 + (colour ? 1 : 0) + (sized ? 1 : 0);  // first column after the keys

    QStringList captions{u"行号"_qs, u"货品编号"_qs, u"货品名称"_qs, u"单位"_qs};
    QVector<int> widths{500, 1200, 2200, 500};
    if (colour) captions << u"颜色"_qs, widths << (layout == SizeLayout::Colour ? 1100 : 500);
    const QStringList sizeHeadings = sized ? ctx.sizes.ReportSizeHeadings(r.category) : QStringList{};
    const int n = sizeHeadings.size();
    const int first = captions.size();
    if (layout == SizeLayout::Colour) {
        captions << u"期初[数量]"_qs << u"收入"_qs << u"发出"_qs << u"结余"_qs << u"销价"_qs
                 << u"销价金额"_qs;
    } else if (layout == SizeLayout::Single) {
        captions << u"期初[数量]"_qs << u"收入"_qs << u"发出"_qs << u"结余"_qs << u"进价"_qs << u"销价"_qs
                 << u"进价金额"_qs << u"销价金额"_qs << u"进销差额"_qs;
    } else {
        for (int b = 0; b < 4; ++b) {
            // Size columns are hidden (width 0) in the first three blocks and 500 wide in the
            // closing block.
            for (const QString& h : sizeHeadings) captions << h, widths << (b == 3 ? 500 : 0);
            captions << kBlockSubtotals[b];
            widths << 900;
        }
        captions << u"销价"_qs << u"销价金额"_qs << u"断码"_qs;
    }
    while (widths.size() < captions.size()) widths << 1100;
    if (sized) widths.last() = 500;
    ReportTable table(0, captions.size());
    table.appendRow(captions);
    for (int i = 0; i < widths.size(); ++i) table.setColumnWidth(i, widths[i]);

    auto quantities = [&](const ReportRow& row) {
        Quantities q;
        for (int i = 0; i < 4; ++i) q.q[i] = NumberOf(row.value(k + 5 + i));
        return q;
    };
    auto head = [&](const ReportRow& row, int number) {
        QStringList t(captions.size());
        t[0] = QString::number(number);
        t[1] = KeyText(row.value(0).toString().trimmed());
        // When colour is grouped, it is result column 1, the second key.
        t[2] = KeyText(row.value(k).toString().trimmed());
        t[3] = KeyText(row.value(k + 1).toString().trimmed());
        if (colour) t[4] = KeyText(row.value(1).toString().trimmed());
        return t;
    };
    Quantities grand;
    Money amounts[3];
    int number = 0;
    if (!sized) {
        ForEachRow(ctx.db, sql, c.params, [&](const ReportRow& row) {
            const Quantities q = quantities(row);
            grand.add(q);
            const Money jg1 = MoneyOf(row.value(k + 3)), jg2 = MoneyOf(row.value(k + 4));
            QStringList t = head(row, ++number);
            for (int i = 0; i < 4; ++i) t[first + i] = QuantityText(q.q[i]);
            // Amounts use the closing quantity; e.g. closing 12 at JG1 80 and JG2 50 gives 600 at
            // purchase price, 960 at sale price and a difference of 360.
            const double closing = q.q[3];
            if (layout == SizeLayout::Colour) {
                t[first + 4] = MoneyText(jg1, dec);
                t[first + 5] = MoneyText(Money::fromDouble(closing * jg1.toDouble()), dec);
            } else {
                const Money values[3] = {Money::fromDouble(closing * jg2.toDouble()),
                                         Money::fromDouble(closing * jg1.toDouble()),
                                         Money::fromDouble((jg1 - jg2).toDouble() * closing)};
                t[first + 4] = MoneyText(jg2, dec);
                t[first + 5] = MoneyText(jg1, dec);
                for (int i = 0; i < 3; ++i) {
                    t[first + 6 + i] = MoneyText(values[i], dec);
                    amounts[i] += values[i];
                }
            }
            table.appendRow(t);
        });
        // With no rows the grid keeps only its header and gets no total.
        if (number == 0) return table;
        QStringList t(captions.size());
        for (int i = 0; i < 4; ++i) t[first + i] = QuantityText(grand.q[i]);
        // Money totals appear only in Single; the Colour total row shows quantities alone.
        if (layout == SizeLayout::Single)
            for (int i = 0; i < 3; ++i) t[first + 6 + i] = MoneyText(amounts[i], dec);
        table.appendRow(t, ReportTable::kTotalBackground);
        return table;
    }

    // Sizes: a grid row per goods (and colour); each result row fills its size column in the four blocks.
    const int block = n + 1;
    // Block b, size h sits at index b * n + h; columnTotals feed the total row, while cells feed
    // only the current grid row.
    QVector<double> columnTotals(4 * n, 0);
    QVector<double> cells(4 * n, 0);
    // Marks the sizes that had a result row, so absent sizes stay blank instead of showing 0.
    QVector<bool> used(n, false);
    Quantities rowSums;
    QStringList current;
    QString rowKey;
    Money price, saleAmount;
    QString goodsCategory;
    CategorySizeColumns runColumns(ctx.sizes, r.category);
    QVector<double> run;
    // Writes the pending grid row: a broken-run check on its closing cells within its category's
    // size columns, then the four blocks, then price and closing amount.
    auto flush = [&] {
        run.clear();
        for (int i : runColumns.of(goodsCategory)) run << cells[3 * n + i];
        if (IsBrokenSizeRun(run)) current[first + 4 * block + 2] = u"断码"_qs;
        for (int b = 0; b < 4; ++b) {
            for (int i = 0; i < n; ++i)
                if (used[i]) current[first + b * block + i] = QuantityText(cells[b * n + i]);
            current[first + b * block + n] = QuantityText(rowSums.q[b]);
        }
        current[first + 4 * block] = MoneyText(price, dec);
        const Money amount = Money::fromDouble(rowSums.q[3] * price.toDouble());
        current[first + 4 * block + 1] = MoneyText(amount, dec);
        saleAmount += amount;
        table.appendRow(current);
    };
    ForEachRow(ctx.db, sql, c.params, [&](const ReportRow& row) {
        // Goods code and colour are joined by a unit separator; ordering by the keys makes each
        // grid row's result rows consecutive.
        const QString key =
            row.value(0).toString() + u'\x1f' + (colour ? row.value(1).toString() : QString());
        if (current.isEmpty() || key != rowKey) {
            if (!current.isEmpty()) flush();
            current = head(row, ++number);
            rowKey = key;
            cells.fill(0);
            used.fill(false);
            rowSums = Quantities{};
        }
        const Quantities q = quantities(row);
        // ReportSizeColumn gives a 1-based column; e.g. 3 becomes index 2 in every block.
        const int h = ctx.sizes.ReportSizeColumn(row.value(k - 1).toString().trimmed(),
                                                 row.value(k + 2).toString().trimmed(), r.category) -
                      1;
        used[h] = true;
        for (int b = 0; b < 4; ++b) {
            cells[b * n + h] += q.q[b];
            columnTotals[b * n + h] += q.q[b];
        }
        rowSums.add(q);
        grand.add(q);
        // Price and category come from each result row, so the last row of a group decides them at
        // flush.
        price = MoneyOf(row.value(k + 3));
        goodsCategory = row.value(k + 2).toString().trimmed();
    });
    if (number == 0) return table;
    // Emits the last grid row, which no key change flushed.
    flush();
    QStringList t(captions.size());
    for (int b = 0; b < 4; ++b) {
        for (int i = 0; i < n; ++i) t[first + b * block + i] = QuantityText(columnTotals[b * n + i]);
        t[first + b * block + n] = QuantityText(grand.q[b]);
    }
    // Only SizeAndColour shows the amount total; the Size layout's total row leaves it blank.
    if (layout == SizeLayout::SizeAndColour) t[first + 4 * block + 1] = MoneyText(saleAmount, dec);
    table.appendRow(t, ReportTable::kTotalBackground);
    return table;
}

}  // namespace jinlv
