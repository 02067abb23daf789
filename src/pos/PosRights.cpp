/*
 * Reads the operator's query right for each counter function into one set of flags, one lookup per
 * function.
 */
#include "pos/PosRights.h"

#include "security/Rights.h"

namespace jinlv {

PosRights PosRights::load(const Database& db, const QString& operatorName) {
    // Only the query right of each function's row counts.
    auto allowed = [&](const QString& function) { return Rights(db, operatorName, function).SecCX; };
    PosRights r;
    r.salesperson = allowed(u"零售营业员输入"_qs);
    r.discount = allowed(u"零售折扣输入"_qs);
    r.returns = allowed(u"零售退货"_qs);
    r.currency = allowed(u"零售付款币种输入"_qs);
    r.printing = allowed(u"零售小票打印"_qs);
    return r;
}

}  // namespace jinlv
