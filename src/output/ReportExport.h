#pragma once

#include <QString>

namespace jinlv {

class ReportTable;

// The outcome of an export: ok, or what went wrong in words the operator can act on.
struct ExportResult {
    bool ok = false;
    QString error;
    explicit operator bool() const { return ok; }
};

// A workbook with one sheet "报表": each table row r (header included) in sheet row r + 1, the visible
// columns packed from the first sheet column, hidden ones skipped. Texts that are plain numbers are written
// as numbers. Written row by row in constant memory.
ExportResult ExportXlsx(const ReportTable& table, const QString& path);

// A word-processor document holding one table with every column of the grid, hidden ones included, each cell
// the trimmed text of its grid cell.
ExportResult ExportOdt(const ReportTable& table, const QString& path);

}  // namespace jinlv
