#pragma once

#include <QByteArray>
#include <QString>

#include "store/Outcome.h"

namespace jinlv {

class ReportTable;

// The grid as comma-separated UTF-8 text: one line per grid row including the header row, the visible
// columns only, each cell's text as shown (quoted when it holds a comma, a quote or a line break).
QByteArray ReportCsv(const ReportTable& table);
// Writes it through the file writer (beside the target, renamed when complete; never onto a database file);
// refused with the reason when it cannot.
Outcome WriteReportCsv(const ReportTable& table, const QString& path);

}  // namespace jinlv
