#pragma once

#include <QString>

#include "store/Outcome.h"

namespace jinlv {

struct ReceiptLayout;

// Prints a receipt on the default printer at the receipt's paper size; without an installed printer the
// receipt is written as a PDF to `pdfFallback`.
Outcome PrintReceipt(const ReceiptLayout& layout, const QString& pdfFallback);

}  // namespace jinlv
