#pragma once

#include <QString>

namespace jinlv {

class Database;
class SystemParameters;

// The option "金额位数" in SYSFZXX: more than 0 means amounts show 4 decimals. Every reader of the option
// goes through these.
inline QString AmountDecimalsOption() {
    return QStringLiteral("金额位数");
}
// The option as held in the system parameter rows; 0 when there is no row.
int AmountDecimalsOf(const SystemParameters& parameters);
// The option as stored, for lists opened without a login context. Throws DbError.
int StoredAmountDecimals(const Database& db);

}  // namespace jinlv
