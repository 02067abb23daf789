#pragma once

#include "reports/ReportContext.h"

namespace jinlv {

struct BoundCondition;
struct ReportRequest;

// The stock quantity ledger ("存货收发汇总") of one period from Kc_Kczz: opening, received, issued and
// closing quantities per goods, by colour, spread over the sizes, or per goods alone, with the "合计" row.
// The open period reads the rows of period 0; a closed period its archived rows.
ReportTable BuildStockLedger(const ReportContext& context, const ReportRequest& request,
                             BoundCondition* condition = nullptr);

// "简洁": hides (or shows, 500 twips) the size and "另计" columns of the opening, received and issued blocks,
// leaving their subtotals and the whole closing block. Tables without size blocks are left as they are.
void SetStockLedgerConcise(ReportTable& table, bool concise);

}  // namespace jinlv
