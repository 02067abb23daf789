#pragma once

#include "reports/ReportContext.h"

namespace jinlv {

struct DocumentSource;
struct ReportRequest;
struct SummaryMember;
struct BoundCondition;

// The one routine behind every summary member: builds the member's grouped query over the document source
// under the request's condition, runs it, and lays out the rows, the sizes spread into their columns, the
// "小计" rows where the member's subtotal key changes and the "合计" row.
ReportTable BuildSummaryReport(const ReportContext& context, const DocumentSource& source,
                               const SummaryMember& member, const ReportRequest& request,
                               BoundCondition* condition = nullptr);

// The grouped query alone (tests and benchmarks compare it with plain SQL).
// Lines are grouped first, the goods master (and the partner) joined to the groups; the condition's joins
// are added inside when it reads them.
QString SummaryQueryText(const DocumentSource& source, const SummaryMember& member, const QString& where,
                         bool withPartner, bool withGoods);

}  // namespace jinlv
