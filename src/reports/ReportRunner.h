#pragma once

#include <QStringList>
#include <optional>

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"

namespace jinlv {

struct LoginContext;

enum class ReportFamily {
    SalesSummary,
    PurchaseSummary,
    StockLedger,
    Ranking,
    CustomerStatement,
    SupplierStatement
};

// The family of a report name of the desktop; nothing for other names.
std::optional<ReportFamily> FamilyOf(const QString& reportName);
// The desktop function that opens a family's reports, whose rights row grants them: "销货报表", "进货报表",
// "销售排行表", "应收帐款表", "应付帐款表", "库存总帐".
QString FamilyFunctionName(ReportFamily family);
// Every report name, in the desktop's order.
const QStringList& ReportNames();

// A request with the selection dialog's defaults: the open period's dates, every category, warehouse and
// colour, approved documents without returns, size and colour layout, the summary form of a statement, the
// ranking by goods and size, by quantity ascending with the total row.
ReportRequest DefaultReportRequest(const QString& reportName, const LoginContext& login);

// Builds the report a request names: the grid and the banner texts, read in one read transaction. Throws
// DbError with the operator's reason (ReadReport) when the database refuses the query.
ReportResult RunReport(const ReportContext& context, const ReportRequest& request);

// "查询日期:  yyyy/mm/dd 起  截止 yyyy/mm/dd"
QString ReportDateLine(const QDate& from, const QDate& to);

}  // namespace jinlv
