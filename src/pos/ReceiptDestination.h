#pragma once

#include <QString>
#include <QStringList>

namespace jinlv {

class PosSettingsRows;

// Where the till sends its receipts, kept in the counter settings' row "小票打印机": SYSVAL 1 is a PDF file
// per receipt in the receipts folder; otherwise SYSTEXT names the printer, blank (or no row) meaning the
// system's default printer.
struct ReceiptDestination {
    static QString rowId() { return u"小票打印机"_qs; }

    bool pdfFolder = false;
    QString printerName;  // trimmed; empty: the default printer

    static ReceiptDestination from(const PosSettingsRows& rows);
    // The printer a receipt goes to on a PC with these printers installed: the one named when it is installed
    // there, else the default one (the row is shared by every PC); empty, for a PDF in the receipts folder,
    // when this is the PDF folder or no printer is installed.
    QString printerOn(const QStringList& installed, const QString& defaultPrinter) const;
    bool operator==(const ReceiptDestination&) const = default;
};

}  // namespace jinlv
