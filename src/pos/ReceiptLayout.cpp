/*
 * Reads the counter's receipt texts and paper size, and places every text of a receipt at fixed
 * millimetre positions. A sale and a return differ in the heading, the branch's indent and the
 * closing lines. Line rows start at 56 mm and advance 4 mm each, and the totals follow them. For
 * example, three lines sit at 56, 60 and 64, the dashes at 68, the quantity at 72, net at 76, paid
 * at 81, change at 86, and the closing lines start at 98.
 */
#include "pos/ReceiptLayout.h"

#include <QCoreApplication>

#include "pos/PosReceipt.h"
#include "store/CommonRoutines.h"
#include "store/PosSettingsRows.h"

namespace jinlv {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("jinlv::ReceiptLayout", text);
}

QString right(const QString& s, int width) {
    return s.rightJustified(width, u' ');
}

QString amount(const Money& m, int decimals) {
    return right(FormatMoney(QVariant::fromValue(m), decimals), 8);
}

const QString kDashes = u"-----------------------------"_qs;

}  // namespace

ReceiptSettings ReceiptSettings::from(const PosSettingsRows& rows) {
    ReceiptSettings s;
    // The greeting is taken from the row's raw text, while the branch and closing lines use the
    // row's text() reading.
    s.greeting = rows.find(u"问候语"_qs) ? rows.find(u"问候语"_qs)->SYSTEXT : QString();
    s.branch = rows.text(u"分店名称"_qs);
    for (int i = 1; i <= 4; ++i) s.closingLines << rows.text(u"结束语%1"_qs.arg(i));
    const qint64 w = rows.value(u"打印宽度"_qs);
    const qint64 l = rows.value(u"打印长度"_qs);
    // A missing or non-positive setting gives 100 by 140 mm paper.
    s.widthMm = w > 0 ? double(w) : 100;
    s.lengthMm = l > 0 ? double(l) : 140;
    return s;
}

ReceiptLayout LayOutReceipt(const PosReceipt& receipt, const QString& number, const QString& cashier,
                            const QDateTime& when, const ReceiptSettings& settings, int amountDecimals) {
    ReceiptLayout out;
    out.widthMm = settings.widthMm;
    out.lengthMm = settings.lengthMm;
    const bool ret = receipt.isReturn();
    auto put = [&](double x, double y, const QString& text, int size = 10) {
        out.texts.append({x, y, size, text});
    };

    // Heading, then the number as a bar code in the gap under it.
    if (ret) {
        QString g = settings.greeting;
        while (g.endsWith(u' ')) g.chop(1);
        put(20, 16, g + tr(" (退单)"), 18);
    } else {
        put(10, 16, settings.greeting, 18);
    }
    out.barcodeText = number;
    out.barcodeX = 0;
    out.barcodeY = 22.5;
    const double shift = 0;

    put(ret ? 1 : 0, 28 + shift, settings.branch);
    put(0, 32 + shift, tr("单号:") + number);
    put(0, 36 + shift,
        tr("时间:") + when.date().toString(u"yyyy/MM/dd"_qs) + u' ' + when.time().toString(u"h:m:s"_qs));
    put(0, 40 + shift, tr("营业员:") + receipt.salespersonCode);
    put(25, 40 + shift, tr("收银员:") + cashier);
    put(0, 44 + shift, kDashes);
    put(1, 48 + shift, tr("商品编号"));
    put(18, 48 + shift, tr("数量"));
    put(28, 48 + shift, tr("单价"));
    put(38, 48 + shift, tr("金额"));
    put(0, 52 + shift, kDashes);

    double y = 52 + shift;
    for (const PosLine& l : receipt.lines()) {
        y += 4;
        put(0, y, l.SPBH);
        put(18, y, QString::number(l.quantity));
        // The price column shows the undiscounted sale price. The amount column holds the
        // discounted line amount.
        put(25, y, amount(l.price, amountDecimals));
        put(38, y, amount(l.amount(), amountDecimals));
    }
    y += 4;
    put(0, y, kDashes);
    // Paid and change are signed by the mode, while the net total is shown as computed. With net
    // 180 and 200 paid, a return prints paid -200 and change -20.
    const PosReceipt::Payment pay = receipt.payment(receipt.paid);
    y += 4;
    put(0, y, tr("合计："));
    put(15, y, right(QString::number(receipt.totalQuantity()), 6));
    y += 4;
    put(0, y, tr("实收："));
    put(15, y, amount(receipt.net(), amountDecimals));
    y += 5;
    put(0, y, tr("付款："));
    put(15, y, amount(pay.paid, amountDecimals));
    y += 5;
    put(0, y, tr("找赎："));
    put(15, y, amount(pay.change, amountDecimals));
    y += 12;
    if (ret) {
        put(0, y, tr("  **此单做退货处理，已退货款**"));
    } else {
        // The four closing lines are spaced 4 mm apart. A return prints only its refund notice
        // instead.
        for (int i = 0; i < settings.closingLines.size(); ++i) put(5, y + 4 * i, settings.closingLines[i]);
    }
    return out;
}

}  // namespace jinlv
