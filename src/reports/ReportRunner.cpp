/*
 * Classifies report names into families by their position in one fixed list, fills a request with
 * the login's period, and runs a report by dispatching to its family's builder inside a single
 * ReadReport transaction. Each builder receives a BoundCondition to fill. The condition's caption,
 * the title and a date or count line go into the ReportResult beside the grid.
 */
#include "reports/ReportRunner.h"

#include "reports/BoundCondition.h"
#include "reports/DocumentListReport.h"
#include "reports/DocumentSource.h"
#include "reports/RankingReport.h"
#include "reports/ReportReading.h"
#include "reports/StatementReport.h"
#include "reports/StockLedgerReport.h"
#include "reports/SummaryMember.h"
#include "reports/SummaryReport.h"
#include "store/CommonRoutines.h"
#include "store/LoginContext.h"

namespace jinlv {

// The order carries meaning: FamilyOf maps index ranges, so inserting a name shifts every family
// after it.
const QStringList& ReportNames() {
    static const QStringList names{
        u"销售日报表"_qs,   u"销售统计表"_qs,   u"销货单列表"_qs,   u"客户统计表"_qs,
        u"业绩统计表"_qs,   u"收银统计表"_qs,   u"进货日报表"_qs,   u"进货统计表"_qs,
        u"进货单列表"_qs,   u"厂商统计表"_qs,   u"销售排行表"_qs,   u"客户交易汇总"_qs,
        u"客户交易明细"_qs, u"厂商交易汇总"_qs, u"厂商交易明细"_qs, u"库存总帐"_qs};
    return names;
}

std::optional<ReportFamily> FamilyOf(const QString& name) {
    // Index ranges: 0–5 sales, 6–9 purchase, 10 ranking, 11–12 customer, 13–14 supplier, 15 stock
    // ledger; e.g. "客户交易明细" is at 12, giving CustomerStatement.
    const int i = ReportNames().indexOf(name);
    if (i < 0) return std::nullopt;
    if (i < 6) return ReportFamily::SalesSummary;
    if (i < 10) return ReportFamily::PurchaseSummary;
    if (i == 10) return ReportFamily::Ranking;
    if (i < 13) return ReportFamily::CustomerStatement;
    if (i < 15) return ReportFamily::SupplierStatement;
    return ReportFamily::StockLedger;
}

ReportRequest DefaultReportRequest(const QString& reportName, const LoginContext& login) {
    ReportRequest r;
    r.reportName = reportName;
    r.from = login.PeriodStart;
    r.to = login.PeriodEnd;
    r.period = login.OpenPeriodText();
    // Every other default (all categories, size and colour layout, without unapproved documents or
    // returns) comes from ReportRequest's member initialisers.
    r.mode = kDefaultRankingMode;
    return r;
}

QString ReportDateLine(const QDate& from, const QDate& to) {
    return u"查询日期:  "_qs + DateToYmd(from) + u" 起  截止 "_qs + DateToYmd(to);
}

QString FamilyFunctionName(ReportFamily family) {
    switch (family) {
        case ReportFamily::SalesSummary:
            return u"销货报表"_qs;
        case ReportFamily::PurchaseSummary:
            return u"进货报表"_qs;
        case ReportFamily::Ranking:
            return u"销售排行表"_qs;
        case ReportFamily::CustomerStatement:
            return u"应收帐款表"_qs;
        case ReportFamily::SupplierStatement:
            return u"应付帐款表"_qs;
        case ReportFamily::StockLedger:
            return u"库存总帐"_qs;
    }
    return {};
}

namespace {

ReportResult buildReport(const ReportContext& context, const ReportRequest& request, ReportFamily family) {
    ReportResult result;
    BoundCondition condition;
    switch (family) {
        case ReportFamily::SalesSummary:
        case ReportFamily::PurchaseSummary: {
            const DocumentSource& source = DocumentSource::ForReport(request.reportName);
            result.title =
                (family == ReportFamily::SalesSummary ? u"销货报表_____"_qs : u"进货报表_____"_qs) +
                request.reportName;
            // Names ending "单列表" are document lists; other names need a summary member for the
            // name and layout, and when none exists the table stays default-constructed.
            if (request.reportName.endsWith(u"单列表"_qs))
                result.table = BuildDocumentList(context, source, request, &condition);
            else if (const SummaryMember* member = FindSummaryMember(request.reportName, request.layout))
                result.table = BuildSummaryReport(context, source, *member, request, &condition);
            result.dateLine = ReportDateLine(request.from, request.to);
            break;
        }
        case ReportFamily::Ranking:
            result.title = u"销售排行"_qs;
            result.table = BuildRanking(context, request, &condition);
            result.dateLine = ReportDateLine(request.from, request.to);
            break;
        case ReportFamily::CustomerStatement:
        case ReportFamily::SupplierStatement: {
            const bool customers = family == ReportFamily::CustomerStatement;
            result.title = (customers ? u"客户往来_____"_qs : u"厂商往来_____"_qs) + request.reportName;
            int partners = 0;
            result.table = BuildStatement(context, request, &condition, &partners);
            // Summary statements show the number of partners listed instead of the date range.
            result.dateLine = request.reportName.endsWith(u"汇总"_qs)
                                  ? u"共有记录："_qs + QString::number(partners)
                                  : ReportDateLine(request.from, request.to);
            break;
        }
        case ReportFamily::StockLedger:
            // The stock ledger gets no date line; its title shows the warehouse choice as typed,
            // "(全部)" by default.
            result.title = u"["_qs + request.warehouse + u"] 存货收发汇总"_qs;
            result.table = BuildStockLedger(context, request, &condition);
            break;
    }
    result.condition = condition.caption();
    result.table.title = result.title;
    return result;
}

}  // namespace

ReportResult RunReport(const ReportContext& context, const ReportRequest& request) {
    const auto family = FamilyOf(request.reportName);
    // An unknown name yields an empty result without opening a transaction.
    if (!family) return {};
    ReportResult result;
    // All of the builder's queries run in this one read transaction, so the grid reflects one
    // state of the store.
    ReadReport(context.db, [&] { result = buildReport(context, request, *family); });
    return result;
}

}  // namespace jinlv
