#pragma once

#include <QString>

#include "store/Outcome.h"

class QPainter;

namespace jinlv {

struct ReceiptLayout;

// Paints a laid-out receipt on a device whose page is the receipt's paper: positions in millimetres turned
// into device pixels at `dotsPerInch`, font 宋体 at the text's size, the number's bar code under the heading.
void PaintReceipt(QPainter& painter, const ReceiptLayout& layout, double dotsPerInch);

// Writes the receipt as a PDF of the receipt's paper size, through the file writer (nothing is left at
// `path` when writing fails).
Outcome WriteReceiptPdf(const ReceiptLayout& layout, const QString& path);

}  // namespace jinlv
