// Reports over a generated month (100,000 documents, 1,000,000 lines), each beside the plain SQL that returns
// the same grouped figures. The database comes from JINLV_REPORTS_BENCH_DB (sqlite:/path or a file made by
// jinlv-generate); the first run adds stock-ledger rows and receivable/payable vouchers derived from the
// documents when the file has none.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include "reports/BoundCondition.h"
#include "reports/DocumentSource.h"
#include "reports/RankingReport.h"
#include "reports/ReportRunner.h"
#include "reports/SummaryMember.h"
#include "reports/SummaryReport.h"
#include "store/Database.h"
#include "store/LoginContext.h"
#include "store/SizeGroupTables.h"
#include "store/SystemParameters.h"

namespace {

using namespace jinlv;

// context() dereferences `db`, so it may only be called once shop() has opened the database.
struct Shop {
    std::unique_ptr<Database> db;
    LoginContext login;
    SizeGroupTables sizes;
    ReportContext context() { return {*db, sizes, login.AmountDecimals, login.OpenPeriodText()}; }
};

// The rows are added only when Kc_Kczz is empty. All vouchers are written in the same transaction,
// so after the first run the ledger rows and the vouchers are both present, and later runs skip
// both.
void addLedgerRows(Database& db) {
    if (db.scalar(u"SELECT COUNT(*) FROM Kc_Kczz"_qs).toLongLong() > 0) return;
    db.transaction([&] {
        // One row is made per HWMC, SPBH, SPGG and SPYS, with QCSL 10, LRSL summed from purchase
        // lines (K = 1) and LCSL summed from sales lines (K = 0). For example, purchase lines of 3
        // and 4 and a sales line of 2 give LRSL 7 and LCSL 2.
        db.exec(
            u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPGG, SPYS, QCSL, LRSL, LCSL) "
            u"SELECT 0, HWMC, SPBH, SPGG, SPYS, 10, SUM(CASE WHEN K = 1 THEN SL ELSE 0 END), "
            u"SUM(CASE WHEN K = 0 THEN SL ELSE 0 END) FROM ("
            u"SELECT L.HWMC, L.SPBH, L.SPGG, L.SPYS, L.SL, 0 AS K FROM Xs_xsdmx L "
            u"UNION ALL SELECT L.HWMC, L.SPBH, L.SPGG, L.SPYS, L.SL, 1 AS K FROM Cg_Jhdmx L) M "
            u"GROUP BY HWMC, SPBH, SPGG, SPYS"_qs);
        // Each approved sales document gets a voucher whose DFHJ is its JSHJ.
        db.exec(
            u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, RQ, JSFS, KHBH, SH, JFHJ, DFHJ) "
            u"SELECT XSDH, '销售单', '应收凭证', KPRQ, '赊销', KHBH, TRUE, 0, JSHJ FROM Xs_xsd WHERE XSZT = 1"_qs);
        // A second voucher is added per approved sales document, with SYH set to 'R' followed by
        // the document number and JFHJ set to JSHJ / 2; a JSHJ of 1000 gives 500.
        db.exec(
            u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, RQ, JSFS, KHBH, SH, JFHJ, DFHJ) "
            u"SELECT 'R' || XSDH, '收款单', '应收凭证', KPRQ, '现金', KHBH, TRUE, JSHJ / 2, 0 FROM Xs_xsd "
            u"WHERE XSZT = 1"_qs);
        // Approved purchase documents get vouchers whose KHBH is the document's CSBH and whose
        // JFHJ is its JSHJ.
        db.exec(
            u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, RQ, JSFS, KHBH, SH, JFHJ, DFHJ) "
            u"SELECT JHDH, '进货单', '应付凭证', KPRQ, '赊购', CSBH, TRUE, JSHJ, 0 FROM Cg_Jhd WHERE JHZT = 1"_qs);
    });
}

// The shop is opened once and shared. A value without ':' is taken as a file path and gets
// "sqlite:" in front; a value such as "sqlite:/x" is used as it is.
Shop& shop() {
    static Shop s = [] {
        Shop shop;
        QString url = qEnvironmentVariable("JINLV_REPORTS_BENCH_DB", u"/tmp/reports-bench/shop.db"_qs);
        if (!url.contains(u':')) url = u"sqlite:"_qs + url;
        shop.db = Database::open(url);
        addLedgerRows(*shop.db);
        // The system parameters are loaded into the login context and the size groups are loaded
        // here, before any report reads them through context().
        SystemParameters parameters(*shop.db);
        LoadSystemParameters(shop.login, parameters);
        shop.sizes.LoadSizeGroups(*shop.db);
        return shop;
    }();
    return s;
}

// Reads every value of the result, as a report's fill would.
void runPlain(Database& db, const QString& sql, const QVariantList& params) {
    // The parameters are bound by position in list order. The column count is read from the
    // result's record, so every value of every row is fetched.
    QSqlQuery q(db.connection());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    q.exec();
    const int n = q.record().count();
    while (q.next())
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(q.value(i));
}

// The default request for the named report is taken as it stands, except that the size layout is
// replaced.
ReportRequest requestOf(const QString& name, SizeLayout layout) {
    ReportRequest r = DefaultReportRequest(name, shop().login);
    r.layout = layout;
    return r;
}

// name, layout: the summary reports that have a plain twin below.
void BM_Report(benchmark::State& state, const QString& name, SizeLayout layout) {
    // The request is built once; every iteration runs the whole report, including its fill.
    const ReportRequest r = requestOf(name, layout);
    for (auto _ : state) benchmark::DoNotOptimize(RunReport(shop().context(), r).table.rowCount());
}

// The condition and the summary query text are built once, from the same source, request and
// database dialect as the report. DocumentCondition sets `partner`, which is then passed into the
// query text. Only running the SQL and reading it is timed.
void BM_Plain(benchmark::State& state, const QString& name, SizeLayout layout) {
    const ReportRequest r = requestOf(name, layout);
    const DocumentSource& source = DocumentSource::ForReport(name);
    bool partner = false;
    const BoundCondition c = DocumentCondition(source, r, shop().db->dialect(), &partner);
    const QString sql = SummaryQueryText(source, *FindSummaryMember(name, layout), c.where(), partner,
                                         ConditionReadsGoods(r));
    for (auto _ : state) runPlain(*shop().db, sql, c.params);
}

// A BM_Report case and its BM_Plain twin share one capture name, so the results list
// BM_Report/SalesStatsSizeColour beside BM_Plain/SalesStatsSizeColour. Iterations(1) runs each
// case once.
BENCHMARK_CAPTURE(BM_Report, SalesStatsSizeColour, u"销售统计表"_qs, SizeLayout::SizeAndColour)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Plain, SalesStatsSizeColour, u"销售统计表"_qs, SizeLayout::SizeAndColour)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Report, SalesDailySize, u"销售日报表"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Plain, SalesDailySize, u"销售日报表"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Report, CustomerStatsSize, u"客户统计表"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Plain, CustomerStatsSize, u"客户统计表"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Report, PurchaseStatsSingle, u"进货统计表"_qs, SizeLayout::Single)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Plain, PurchaseStatsSingle, u"进货统计表"_qs, SizeLayout::Single)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Report, SupplierStatsSizeColour, u"厂商统计表"_qs, SizeLayout::SizeAndColour)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Plain, SupplierStatsSizeColour, u"厂商统计表"_qs, SizeLayout::SizeAndColour)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The other families, with plain SQL written out beside them.
void BM_Named(benchmark::State& state, const QString& name, SizeLayout layout) {
    // This simply runs BM_Report under another name, for the families whose plain SQL is given by
    // a BM_PlainSql case below.
    BM_Report(state, name, layout);
}
BENCHMARK_CAPTURE(BM_Named, SalesList, u"销货单列表"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Named, Ranking, u"销售排行表"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Named, StockSizeColour, u"库存总帐"_qs, SizeLayout::SizeAndColour)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Named, CustomerStatementSummary, u"客户交易汇总"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Named, CustomerStatementLedger, u"客户交易明细"_qs, SizeLayout::Size)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The sales-statistics request is used only for its from and to dates. When `dates` is false
// nothing is bound, and the SQL then carries its own fixed dates.
void BM_PlainSql(benchmark::State& state, const QString& sql, bool dates) {
    const ReportRequest r = requestOf(u"销售统计表"_qs, SizeLayout::Size);
    const QVariantList params = dates ? QVariantList{r.from, r.to} : QVariantList{};
    for (auto _ : state) runPlain(*shop().db, sql, params);
}
// The LEFT JOINs keep every approved header in the period, even one with no lines or no matching
// goods or partner.
BENCHMARK_CAPTURE(
    BM_PlainSql, SalesList,
    u"SELECT H.FPHM, H.XSDH, H.KPRQ, P.KHMC, L.FLH, L.SPBH, G.PartName, G.PartUnit, L.SPYS, L.SPGG, "
    u"G.SPLB, L.SL, L.SJSL, L.DJ FROM Xs_xsd H LEFT JOIN Xs_xsdmx L ON H.XSDH = L.XSDH LEFT JOIN BOMPM G "
    u"ON L.SPBH = G.PartNumber LEFT JOIN JcxxKH P ON H.KHBH = P.KHBH WHERE H.KPRQ BETWEEN ? AND ? AND "
    u"H.XSZT = 1 AND H.XSLB = 0 ORDER BY H.KPRQ, H.XSDH, L.FLH, L.JS"_qs,
    true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// The groups are formed by SPBH and SPGG. The goods' texts and prices are taken with MIN so that
// they can appear in a grouped result.
BENCHMARK_CAPTURE(
    BM_PlainSql, Ranking,
    u"SELECT L.SPBH, L.SPGG, MIN(G.PartName), MIN(G.PartUnit), SUM(L.SL), SUM(L.JE), "
    u"SUM(L.SL * G.JG2), MIN(G.JG2) FROM Xs_xsd H INNER JOIN Xs_xsdmx L ON H.XSDH = L.XSDH LEFT JOIN "
    u"BOMPM G ON L.SPBH = G.PartNumber WHERE H.KPRQ BETWEEN ? AND ? AND H.XSZT = 1 AND H.XSLB = 0 "
    u"GROUP BY L.SPBH, L.SPGG ORDER BY SUM(L.SL)"_qs,
    true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// This reads the QJ = 0 ledger rows. The last column is QCSL + LRSL − LCSL, summed per goods,
// colour and size.
BENCHMARK_CAPTURE(
    BM_PlainSql, StockSizeColour,
    u"SELECT K.SPBH, K.SPYS, K.SPGG, MIN(G.PartName), MIN(G.PartUnit), MIN(G.SPLB), MIN(G.JG1), "
    u"SUM(K.QCSL), SUM(K.LRSL), SUM(K.LCSL), SUM(K.QCSL + K.LRSL - K.LCSL) FROM Kc_Kczz K LEFT JOIN "
    u"BOMPM G ON K.SPBH = G.PartNumber WHERE K.QJ = 0 GROUP BY K.SPBH, K.SPYS, K.SPGG "
    u"ORDER BY K.SPBH, K.SPYS, K.SPGG"_qs,
    false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// For each KHBH, this sums the sales DFHJ before the period, the receipt JFHJ within the period
// and the sales DFHJ within the period, over audited receivable vouchers dated up to the period
// end.
BENCHMARK_CAPTURE(
    BM_PlainSql, CustomerStatementSummary,
    u"SELECT V.KHBH, MIN(P.KHMC), SUM(CASE WHEN V.PZLX = '销售单' AND V.RQ < '2026-12-01' THEN DFHJ "
    u"ELSE 0 END), SUM(CASE WHEN V.PZLX = '收款单' AND V.RQ >= '2026-12-01' THEN JFHJ ELSE 0 END), "
    u"SUM(CASE WHEN V.PZLX = '销售单' AND V.RQ >= '2026-12-01' THEN DFHJ ELSE 0 END) FROM FzCw_Pzk V "
    u"INNER JOIN JcxxKH P ON V.KHBH = P.KHBH WHERE V.SH = TRUE AND V.PZXZ = '应收凭证' AND "
    u"V.RQ <= '2026-12-31' GROUP BY V.KHBH ORDER BY V.KHBH"_qs,
    false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Vouchers whose JSFS is the quoted text are left out. The rows are ordered by partner, date and
// SYH.
BENCHMARK_CAPTURE(
    BM_PlainSql, CustomerStatementLedger,
    u"SELECT V.KHBH, P.KHMC, V.RQ, V.SYH, V.PZLX, V.JSFS, V.PZZY, V.DFHJ, V.JFHJ FROM FzCw_Pzk V "
    u"INNER JOIN JcxxKH P ON V.KHBH = P.KHBH WHERE V.SH = TRUE AND V.PZXZ = '应收凭证' AND "
    u"V.RQ <= '2026-12-31' AND V.JSFS <> '保证金' ORDER BY V.KHBH, V.RQ, V.SYH"_qs,
    false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Switching the ranking's measure: the window re-sorts the groups it holds.
void BM_RankingMeasureSwitch(benchmark::State& state) {
    // The ranking data is queried once, outside the loop; only its layout is timed.
    ReportRequest r = requestOf(u"销售排行表"_qs, SizeLayout::Size);
    const RankingData data = QueryRanking(shop().context(), r);
    int i = 0;
    for (auto _ : state) {
        // `++i % 6` gives 1, 2, 3, 4, 5 and then 0, so the six iterations set by Iterations(6) use
        // each of the six measure values once.
        r.measure = static_cast<RankingMeasure>(++i % 6);
        benchmark::DoNotOptimize(LayOutRanking(data, r, 0).rowCount());
    }
}
BENCHMARK(BM_RankingMeasureSwitch)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
