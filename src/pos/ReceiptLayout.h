#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace jinlv {

class PosReceipt;
class PosSettingsRows;

// One text of a printed receipt at its place in millimetres (x from the left edge, y of the text's top).
struct ReceiptText {
    double x = 0;
    double y = 0;
    int pointSize = 10;
    QString text;
};

// A receipt laid out on its paper: the paper size, every text and where the number's bar code goes.
struct ReceiptLayout {
    double widthMm = 100;
    double lengthMm = 140;
    QVector<ReceiptText> texts;
    QString barcodeText;  // the receipt number
    double barcodeX = 0;
    double barcodeY = 0;
    double barcodeHeightMm = 5;
};

// The counter's texts and paper size read from its settings ("问候语", "分店名称", "结束语1…4", "打印宽度",
// "打印长度"); a width or length that is missing or not positive gives 100 and 140 mm.
struct ReceiptSettings {
    QString greeting;
    QString branch;
    QStringList closingLines;
    double widthMm = 100;
    double lengthMm = 140;

    static ReceiptSettings from(const PosSettingsRows& rows);
};

// Lays out the receipt of `receipt` stored under `number`, as a sale or, in return mode, the return variant.
// The bar code of the number sits in the gap between the heading and the branch name.
ReceiptLayout LayOutReceipt(const PosReceipt& receipt, const QString& number, const QString& cashier,
                            const QDateTime& when, const ReceiptSettings& settings, int amountDecimals);

}  // namespace jinlv
