#pragma once

#include <QByteArray>
#include <QString>

namespace jinlv {

class ReportTable;

// The grid as comma-separated UTF-8 text: one line per grid row including the header row, the visible
// columns only, each cell's text as shown (quoted when it holds a comma, a quote or a line break).
QByteArray ReportCsv(const ReportTable& table);
// Writes it beside the target and renames it when complete; false with the reason when it cannot.
bool WriteReportCsv(const ReportTable& table, const QString& path, QString* error);

}  // namespace jinlv
