#pragma once

#include <QString>

#include "store/Outcome.h"

namespace jinlv {

struct ReceiptLayout;

// Prints a receipt on the printer named at the receipt's paper size; a printer that cannot print is refused
// naming it.
Outcome PrintReceipt(const ReceiptLayout& layout, const QString& printerName);

}  // namespace jinlv
