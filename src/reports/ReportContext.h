#pragma once

#include <QString>

#include "output/ReportTable.h"

namespace jinlv {

class Database;
class SizeGroupTables;

// What every report reads besides its request: the connection, the size-group tables, the amount-decimals
// setting and the open period (yyyymm).
struct ReportContext {
    Database& db;
    const SizeGroupTables& sizes;
    int amountDecimals = 0;
    QString openPeriod;
};

// A built report: the grid and the banner texts (title, condition caption, date line).
struct ReportResult {
    ReportTable table;
    QString title;      // Str_Label1, also the printed title
    QString condition;  // Str_Label2
    QString dateLine;   // Str_Label3
};

}  // namespace jinlv
