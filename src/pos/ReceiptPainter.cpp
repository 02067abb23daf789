/*
 * Paints a receipt layout onto any painter device by turning millimetres into device pixels, and
 * writes the painting as a one-page PDF of the paper's size. Each text gets its own font at its
 * point size. The bar code is drawn from rectangles computed in millimetres and then scaled the
 * same way.
 */
#include "pos/ReceiptPainter.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "pos/ReceiptBarcode.h"
#include "pos/ReceiptLayout.h"
#include "store/FileWriter.h"

namespace jinlv {

namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

void PaintReceipt(QPainter& painter, const ReceiptLayout& layout, double dotsPerInch) {
    // Pixels per millimetre: at 300 dpi this is about 11.81.
    const double px = dotsPerInch / kMmPerInch;
    painter.save();
    painter.setPen(Qt::black);
    for (const ReceiptText& t : layout.texts) {
        QFont font(u"宋体"_qs);
        font.setPointSizeF(t.pointSize);
        painter.setFont(font);
        const QFontMetricsF m(font, painter.device());
        // Layout y is the top of the text, so the ascent is added to reach the baseline that
        // drawText expects.
        painter.drawText(QPointF(t.x * px, t.y * px + m.ascent()), t.text);
    }
    // The number's bar code: as wide as 45 mm or the paper allows.
    const double width = std::min(45.0, layout.widthMm - layout.barcodeX);
    // On 100 mm paper with the bar code at x 0, the area is 45 by 5 mm.
    const QRectF area(layout.barcodeX, layout.barcodeY, width, layout.barcodeHeightMm);
    for (const QRectF& bar : Code128Bars(layout.barcodeText, area))
        painter.fillRect(QRectF(bar.x() * px, bar.y() * px, bar.width() * px, bar.height() * px), Qt::black);
    painter.restore();
}

Outcome WriteReceiptPdf(const ReceiptLayout& layout, const QString& path) {
    FileWriter file(path);
    if (Outcome o = file.open(); !o) return o;
    {
        QPdfWriter pdf(&file.device());
        pdf.setPageSize(QPageSize(QSizeF(layout.widthMm, layout.lengthMm), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(300);
        QPainter painter(&pdf);
        if (!painter.isActive())
            return Outcome::refused(QCoreApplication::translate("jinlv::ReceiptPainter", "不能写入文件：") +
                                    path);
        PaintReceipt(painter, layout, pdf.resolution());
    }
    return file.commit();
}

}  // namespace jinlv
