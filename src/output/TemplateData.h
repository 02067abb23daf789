#pragma once

#include <QDate>
#include <QVariantMap>
#include <optional>

#include "output/PrintSelection.h"

namespace jinlv {

class Database;
class SizeGroupTables;

struct TemplateDataOptions {
    int amountDecimals = 0;  // the option "金额位数"
    QDate printDate = QDate::currentDate();
};

// What a template sees, as a tree of maps, lists and texts. Field names are upper case, whatever the engine
// returns:
//   title, printed (yyyy/mm/dd), company.GSMC …   every print
//   record.XSDH …                                 the selected record (dates yyyy/mm/dd, amounts as in grids)
//   customer.*, supplier.*, employee.*            the partner and the employee a document names
//   lines[] with sizes[].QTY, size_columns[].NAME goods documents: one line per grid row, from the staging
//   rows totals.SL/JE/SE/JSHJ, amount_words            goods documents and receipts/payments rows[] list
//   prints: every row of the table
// Everything is read in one read transaction; nothing is written (a goods document's staging rows are built
// in memory). Nothing (and no notice) when the selection names no record.
std::optional<QVariantMap> CollectTemplateData(Database& db, const SizeGroupTables& sizes,
                                               const PrintSelection& selection,
                                               const TemplateDataOptions& options);

}  // namespace jinlv
