#pragma once

#include <QString>
#include <optional>

#include "masterdata/RecordUsage.h"
#include "store/RowSet.h"

namespace jinlv {

class Database;

// The whole record of a goods, customer, supplier or employee code; nothing when it is not recorded.
std::optional<Row> RecordByCode(const Database& db, MasterRecordKind kind, const QString& code);

// The typed-code lookups of the customer, supplier and employee pickers. A code that is not recorded is told
// to the operator with the picker's own message and gives nothing; an empty code is not looked up.
std::optional<Row> FindCustomer(const Database& db, const QString& code);
std::optional<Row> FindSupplier(const Database& db, const QString& code);
std::optional<Row> FindEmployee(const Database& db, const QString& code);

// The employee list: GZBH, ZYXM, BMMC of every employee by code.
RowSet LoadEmployeeList(const Database& db);

}  // namespace jinlv
