/*
 * Sends one receipt layout to a named printer. It looks the printer up, sets a page of exactly the
 * layout's width and length in millimetres with zero margins, and opens a painter on it. Drawing
 * is left to PaintReceipt at the printer's resolution. Either failure returns a refused Outcome
 * naming the printer.
 */
#include "pos/ui/ReceiptPrinting.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "pos/ReceiptLayout.h"
#include "pos/ReceiptPainter.h"

namespace jinlv {

Outcome PrintReceipt(const ReceiptLayout& layout, const QString& printerName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // An unknown name gives a null info and is refused with the name as the caller gave it.
    if (info.isNull())
        return Outcome::refused(QCoreApplication::translate("jinlv::ReceiptPrinting", "打印机不能打印：") +
                                printerName);
    // The printer's own paper setting is left alone: this job alone uses the receipt's size.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QSizeF(layout.widthMm, layout.lengthMm), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(&printer);
    // A painter that cannot begin on this printer is refused, naming the printer as the system
    // reports it.
    if (!painter.isActive())
        return Outcome::refused(QCoreApplication::translate("jinlv::ReceiptPrinting", "打印机不能打印：") +
                                info.printerName());
    // The print job ends when the painter is destroyed on return.
    PaintReceipt(painter, layout, printer.resolution());
    return Outcome::done();
}

}  // namespace jinlv
