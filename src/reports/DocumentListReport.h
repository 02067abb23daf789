#pragma once

#include "reports/ReportContext.h"

namespace jinlv {

struct BoundCondition;
struct DocumentSource;
struct ReportRequest;

// "销货单列表" and "进货单列表": every document in the range with its line groups, the sizes of a group in
// one row, a "小计" row per document and the "合计" row. Documents without lines are listed too.
ReportTable BuildDocumentList(const ReportContext& context, const DocumentSource& source,
                              const ReportRequest& request, BoundCondition* condition = nullptr);

}  // namespace jinlv
