#pragma once

#include "reports/ReportContext.h"

namespace jinlv {

struct BoundCondition;
struct ReportRequest;

// The customer and supplier statements over the approved receivable or payable vouchers: "…交易汇总" gives
// one line per partner (deposit, opening balance, the period's movements, closing balance) and a "合计" row;
// "…交易明细" gives per partner an opening row, the period's vouchers with the running balance and a closing
// row. Deposits never enter a balance. `partners` receives the number of partners listed.
ReportTable BuildStatement(const ReportContext& context, const ReportRequest& request,
                           BoundCondition* condition = nullptr, int* partners = nullptr);

}  // namespace jinlv
