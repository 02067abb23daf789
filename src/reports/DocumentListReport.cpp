/*
 * Builds the document list from one query that left-joins the lines to the headers and also joins
 * goods and partner. Quantities are signed, so returns count negative, and rows come ordered by
 * date, number, group and line. ForEachRow streams the rows. A new grid row starts at each new
 * document or new line group (FLH). Every line adds its quantity to its size cell and to the
 * document and grand totals. A document's subtotal row is written when the number changes, and the
 * last subtotal and the grand total are written after the loop.
 */
#include "reports/DocumentListReport.h"

#include "reports/BoundCondition.h"
#include "reports/DocumentSource.h"
#include "reports/ReportCells.h"
#include "reports/ReportReading.h"
#include "reports/ReportRequest.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {

// These are the indexes of the fixed leading columns. Size columns start at FirstSize, followed by
// the subtotal, price and amount columns.
enum Column { FPHM, Number, Date, Partner, Goods, Name, Unit, Colour, FirstSize };

struct Totals {
    QVector<double> sizes;
    double quantity = 0;
    Money amount;
};

}  // namespace

ReportTable BuildDocumentList(const ReportContext& context, const DocumentSource& source,
                              const ReportRequest& request, BoundCondition* conditionOut) {
    // The partner flag is not needed here, because this FROM always joins the partner.
    bool unused = false;
    const BoundCondition condition = DocumentCondition(source, request, context.db.dialect(), &unused);
    if (conditionOut) *conditionOut = condition;
    const QString sign = source.sign();
    // The result columns are: 0 FPHM, 1 number, 2 date, 3 partner name, 4 FLH, 5 SPBH, 6 name, 7
    // unit, 8 SPYS, 9 SPGG, 10 SPLB, 11 signed SL, 12 signed SJSL, 13 DJ.
    const QString sql = u"SELECT H.FPHM, H."_qs + source.numberColumn + u", H.KPRQ, P."_qs +
                        source.partnerName +
                        u", L.FLH, L.SPBH, G.PartName, G.PartUnit, L.SPYS, L.SPGG, G.SPLB, "_qs + sign +
                        u" * L.SL AS SL, "_qs + sign + u" * L.SJSL AS SJSL, L.DJ FROM "_qs +
                        source.from(true, true) + u" WHERE "_qs + condition.where() +
                        u" ORDER BY H.KPRQ, H."_qs + source.numberColumn + u", L.FLH, L.JS"_qs;

    const QStringList sizeHeadings = context.sizes.ReportSizeHeadings(request.category);
    const int nSizes = sizeHeadings.size();
    const bool purchases = source.averageLinePrice;
    QStringList captions{u"自编单号"_qs, purchases ? u"进货单号"_qs : u"销售单号"_qs,
                         u"日期"_qs,     purchases ? u"厂商名称"_qs : u"客户名称"_qs,
                         u"货品编号"_qs, u"货品名称"_qs,
                         u"单位"_qs,     u"颜色"_qs};
    captions << sizeHeadings << u"小计"_qs << u"单价"_qs << u"金额"_qs;
    ReportTable table(0, captions.size());
    table.appendRow(captions);
    const QVector<int> widths{1000, 1000, 1000, 2000, 1200, 2000, 400, 400};
    for (int i = 0; i < captions.size(); ++i)
        table.setColumnWidth(i, i < widths.size()         ? widths[i]
                                : i < FirstSize + nSizes  ? 400
                                : i == FirstSize + nSizes ? 700
                                                          : 1000);
    const int subtotalColumn = FirstSize + nSizes, priceColumn = subtotalColumn + 1,
              amountColumn = priceColumn + 1;
    const int dec = context.amountDecimals;

    Totals document, grand;
    document.sizes.fill(0, nSizes);
    grand.sizes.fill(0, nSizes);
    auto totalsRow = [&](const Totals& t, const QString& label, const QColor& colour) {
        QStringList texts(captions.size());
        texts[1] = label;
        for (int i = 0; i < nSizes; ++i) texts[FirstSize + i] = QuantityText(t.sizes[i]);
        texts[subtotalColumn] = QuantityText(t.quantity);
        texts[amountColumn] = MoneyText(t.amount, dec);
        table.appendRow(texts, colour);
    };

    QString lastDocument;
    QVariant lastGroup;
    int current = -1;
    QVector<double> rowSizes;
    ForEachRow(context.db, sql, condition.params, [&](const ReportRow& row) {
        const QString number = row.value(1).toString();
        const QVariant group = row.value(4);
        // current < 0 means no data row has been written yet, so the first query row always starts
        // a document.
        const bool newDocument = current < 0 || number != lastDocument;
        if (newDocument || group != lastGroup) {
            // Before a new document's first row, the previous document's subtotal is written and
            // its totals are reset.
            if (newDocument && current >= 0) {
                totalsRow(document, u"小计"_qs, ReportTable::kSubtotalBackground);
                document = Totals{};
                document.sizes.fill(0, nSizes);
            }
            QStringList texts(captions.size());
            // Header cells are filled only on a document's first row. Later groups of the same
            // document leave them blank.
            if (newDocument) {
                texts[FPHM] = NzText(row.value(0));
                texts[Number] = KeyText(number.trimmed());
                texts[Date] = DateToYmd(row.value(2).toDate());
                texts[Partner] = KeyText(row.value(3).toString().trimmed());
            }
            // A null SPBH comes from a document without lines through the LEFT JOIN. Such a
            // document gets a heading row with no goods and no figures.
            if (!row.isNull(5)) {
                // Quantity and amount are taken once per group, from the group's first row: SJSL
                // times DJ. For example, 10 × 5.5 gives 55. Size cells, in contrast, add up SL
                // line by line.
                const double rowQuantity = NumberOf(row.value(12));
                const Money price = MoneyOf(row.value(13));
                const Money amount = Money::fromDouble(rowQuantity * price.toDouble());
                texts[Goods] = KeyText(row.value(5).toString().trimmed());
                texts[Name] = KeyText(row.value(6).toString().trimmed());
                texts[Unit] = KeyText(row.value(7).toString().trimmed());
                texts[Colour] = KeyText(row.value(8).toString().trimmed());
                texts[subtotalColumn] = QuantityText(rowQuantity);
                texts[priceColumn] = MoneyText(price, dec);
                texts[amountColumn] = MoneyText(amount, dec);
                document.quantity += rowQuantity, grand.quantity += rowQuantity;
                document.amount += amount, grand.amount += amount;
            }
            current = table.appendRow(texts);
            // Size sums are reset for each grid row, so the cells show only this group's
            // quantities.
            rowSizes.fill(0, nSizes);
            lastDocument = number;
            lastGroup = group;
        }
        if (row.isNull(5)) return;
        // ReportSizeColumn counts from 1, so subtracting 1 gives the index into the size vectors.
        const int column =
            context.sizes.ReportSizeColumn(row.value(9).toString().trimmed(),
                                           row.value(10).toString().trimmed(), request.category) -
            1;
        const double quantity = NumberOf(row.value(11));
        rowSizes[column] += quantity;
        document.sizes[column] += quantity;
        grand.sizes[column] += quantity;
        // The cell is rewritten with the running sum. For example, two lines of one size with 3
        // and 2 show 3, then 5.
        table.setText(current, FirstSize + column, QuantityText(rowSizes[column]));
    });
    // With no rows, the table keeps only its caption row and gets no total rows.
    if (current < 0) return table;
    totalsRow(document, u"小计"_qs, ReportTable::kSubtotalBackground);
    totalsRow(grand, u"合计"_qs, ReportTable::kTotalBackground);
    return table;
}

}  // namespace jinlv
