/*
 * Reads the receipt destination from its settings row and picks the printer to use on this PC.
 */
#include "pos/ReceiptDestination.h"

#include "store/PosSettingsRows.h"

namespace jinlv {

ReceiptDestination ReceiptDestination::from(const PosSettingsRows& rows) {
    ReceiptDestination d;
    d.pdfFolder = rows.value(rowId()) == 1;
    d.printerName = rows.text(rowId());
    return d;
}

QString ReceiptDestination::printerOn(const QStringList& installed, const QString& defaultPrinter) const {
    if (pdfFolder || installed.isEmpty()) return {};
    if (installed.contains(printerName)) return printerName;
    // A named printer that is not installed here falls back to the default printer, or else to the
    // first installed one.
    return installed.contains(defaultPrinter) ? defaultPrinter : installed.first();
}

}  // namespace jinlv
