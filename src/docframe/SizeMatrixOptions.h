#pragma once

#include "store/LoginContext.h"

namespace jinlv {

// The login options the size matrix consults, copied from the login context when a document screen opens.
struct SizeMatrixOptions {
    int amountDecimals = 0;           // "金额位数": above 0 shows 4 decimals
    bool roundDiscountPrice = false;  // RoundDiscountPrice: prices from a discount are whole units
    bool useLastDealPrice = false;    // UseLastDealPrice: a partner's last price is proposed
    bool listPickAllowed = false;     // ListPickAllowed: goods come from the catalogue, not from bar codes
    BarcodeSegment goodsCodeSegment;
    BarcodeSegment sizeCodeSegment;

    static SizeMatrixOptions from(const LoginContext& context) {
        SizeMatrixOptions o;
        o.amountDecimals = context.AmountDecimals;
        o.roundDiscountPrice = context.RoundDiscountPrice;
        o.useLastDealPrice = context.UseLastDealPrice;
        o.listPickAllowed = context.ListPickAllowed;
        o.goodsCodeSegment = context.GoodsCodeSegment;
        o.sizeCodeSegment = context.SizeCodeSegment;
        return o;
    }
};

}  // namespace jinlv
