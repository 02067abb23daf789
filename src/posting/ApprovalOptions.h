#pragma once

namespace jinlv {

class Database;

// The system options that decide what an approval of a sales kind does besides posting: whether stock may go
// below zero ("允许负库存" = 1) and whether the customer's prices are remembered ("记录交易价格" not 0). Read
// from SYSFZXX as it holds them now, inside the caller's transaction when one is open.
struct ApprovalOptions {
    bool allowNegativeStock = false;
    bool rememberDealPrice = false;
};

ApprovalOptions ReadApprovalOptions(const Database& db);

}  // namespace jinlv
