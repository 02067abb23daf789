#pragma once

#include <QString>
#include <functional>

#include "store/Outcome.h"

class QPageLayout;
class QPdfWriter;

namespace jinlv {

// Writes a PDF file through the program's file writer: `paint` draws every page on the writer and answers
// whether it drew anything. The file appears only when the whole document was written; a failure (a full
// disk, a database file as target) is refused with the reason and leaves no file behind.
Outcome WritePdfFile(const QString& path, const QPageLayout& paper, int resolution, const QString& title,
                     const std::function<bool(QPdfWriter&)>& paint);

}  // namespace jinlv
