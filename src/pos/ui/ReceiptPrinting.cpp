#include "pos/ui/ReceiptPrinting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "pos/ReceiptLayout.h"
#include "pos/ReceiptPainter.h"
#include "store/FileWriter.h"

namespace jinlv {

Outcome PrintReceipt(const ReceiptLayout& layout, const QString& pdfFallback) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        (void)FileWriter::makeFolder(QFileInfo(pdfFallback).absolutePath());  // told by the write below
        return WriteReceiptPdf(layout, pdfFallback);
    }
    // The printer's own paper setting is left alone: this job alone uses the receipt's size.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QSizeF(layout.widthMm, layout.lengthMm), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(&printer);
    if (!painter.isActive())
        return Outcome::refused(QCoreApplication::translate("jinlv::ReceiptPrinting", "打印机不能打印：") +
                                info.printerName());
    PaintReceipt(painter, layout, printer.resolution());
    return Outcome::done();
}

}  // namespace jinlv
