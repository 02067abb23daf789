/*
 * Reads the amount-decimals option, either from loaded system parameters or straight from SYSFZXX,
 * as an int.
 */
#include "store/AmountDecimals.h"

#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv {

int AmountDecimalsOf(const SystemParameters& parameters) {
    return static_cast<int>(parameters.SysValueOf(AmountDecimalsOption()));
}

int StoredAmountDecimals(const Database& db) {
    // The value is read as a double and truncated; no row gives an invalid value, which reads as
    // 0.
    return static_cast<int>(
        db.scalar(u"SELECT SYSVAL FROM SYSFZXX WHERE SYSID = ?"_qs, {AmountDecimalsOption()}).toDouble());
}

}  // namespace jinlv
