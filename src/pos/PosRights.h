#pragma once

#include <QString>

namespace jinlv {

class Database;

// The counter functions the logged-in operator may use, read once when the till opens. A function is allowed
// when the operator's group has a row for it whose query right is set.
struct PosRights {
    bool salesperson = false;  // "零售营业员输入"
    bool discount = false;     // "零售折扣输入"
    bool returns = false;      // "零售退货"
    bool currency = false;     // "零售付款币种输入"
    bool printing = false;     // "零售小票打印"

    static PosRights load(const Database& db, const QString& operatorName);
};

}  // namespace jinlv
