#pragma once

#include <QString>

namespace jinlv {

class Session;
class SystemParameters;

// The options of the system dialog and the SYSFZXX rows they live in.
struct SystemSettings {
    QString bookName;                 // "帐本名称" SYSTEXT
    bool showPrintOptions = false;    // "打印状态板"
    bool allowNegativeStock = false;  // "允许负库存"
    bool rememberDealPrice = false;   // "记录交易价格"
    bool useLastDealPrice = false;    // "调用交易价格"
    bool roundDiscountPrice = false;  // "调用商品折扣"
    bool fourDecimals = false;        // "金额位数" above 0
};

// The settings as the held rows give them; a missing row leaves its setting off or empty.
SystemSettings ReadSystemSettings(const SystemParameters& rows);

// Writes the rows that exist (the book name cut to 50 characters, each option 1 or 0) and "金额位数", which
// is added when missing, in one transaction; then reloads the login context from the parameters.
void SaveSystemSettings(Session& session, const SystemSettings& settings);

}  // namespace jinlv
