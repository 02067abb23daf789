/*
 * Reads both options in one query; a missing row leaves its option false, and any returned row not
 * named "允许负库存" sets the price option.
 */
#include "posting/ApprovalOptions.h"

#include "store/Database.h"

namespace jinlv {

ApprovalOptions ReadApprovalOptions(const Database& db) {
    ApprovalOptions o;
    for (const Row& r : db.query(u"SELECT SYSID, SYSVAL FROM SYSFZXX WHERE SYSID IN (?, ?)"_qs,
                                 {u"允许负库存"_qs, u"记录交易价格"_qs})) {
        if (r.trimmed(u"SYSID"_qs) == u"允许负库存"_qs)
            o.allowNegativeStock = r.integer(u"SYSVAL"_qs) == 1;
        else
            o.rememberDealPrice = r.integer(u"SYSVAL"_qs) != 0;
    }
    return o;
}

}  // namespace jinlv
