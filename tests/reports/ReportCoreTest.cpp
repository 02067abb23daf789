// Report core on the fixture shop: the figures the desk relies on, the operator's patterns as bound values,
// the document filters, the ranking's order and the command line.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include "ReportFixture.h"
#include "reports/BrokenSizeRun.h"
#include "reports/RankingReport.h"
#include "reports/ReportCsv.h"
#include "reports/ReportReading.h"
#include "reports/ReportRunner.h"
#include "reports/SizeRun.h"
#include "reports/StockLedgerReport.h"
#include "store/Database.h"

namespace jinlv::test {
namespace {

class ReportCoreTest : public ReportFixture {
protected:
    ReportResult run(const ReportRequest& r) { return RunReport(context(), r); }
    // The texts of the visible columns of row r.
    static QStringList row(const ReportTable& t, int r) {
        QStringList out;
        for (int c : t.visibleColumns()) out << t.text(r, c);
        return out;
    }
    // The data rows' first visible texts that are not blank, trimmed.
    static QStringList column(const ReportTable& t, int visibleIndex) {
        QStringList out;
        const auto cols = t.visibleColumns();
        for (int r = 1; r < t.rowCount(); ++r) out << t.text(r, cols[visibleIndex]).trimmed();
        return out;
    }
};

TEST_F(ReportCoreTest, CustomerStatementShowsOpeningMovementsAndRunningBalances) {
    const ReportResult summary = run(request(u"客户交易汇总"_qs));
    EXPECT_EQ(row(summary.table, 1),
              (QStringList{u" C01"_qs, u" 甲商店"_qs, u"300.00"_qs, u"600.00"_qs, u"500.00"_qs, u"100.00"_qs,
                           u"400.00"_qs, u"50.00"_qs, u"0.00"_qs, u"950.00"_qs}));
    EXPECT_EQ(summary.dateLine, u"共有记录：2"_qs);
    EXPECT_EQ(summary.table.rowBackground(summary.table.rowCount() - 1), ReportTable::kTotalBackground);

    const ReportTable ledger = run(request(u"客户交易明细"_qs)).table;
    EXPECT_EQ(column(ledger, 9).mid(0, 5),
              (QStringList{u"600.00"_qs, u"1,100.00"_qs, u"1,000.00"_qs, u"950.00"_qs, u"950.00"_qs}));
    EXPECT_EQ(ledger.rowBackground(1), ReportTable::kSubtotalBackground);
    // Neither the deposit, the unapproved voucher nor the one after the period is listed.
    EXPECT_FALSE(column(ledger, 3).contains(u"P06"_qs));
    EXPECT_FALSE(column(ledger, 3).contains(u"P07"_qs));
    EXPECT_FALSE(column(ledger, 3).contains(u"P08"_qs));
}

TEST_F(ReportCoreTest, PatternsAreBoundWithWildcardsAndApostrophesMatchThemselves) {
    struct Case {
        QString name;
        QString code;
        QStringList customers;  // of the ranking by customer
    };
    const std::vector<Case> cases = {
        {u"O'Brien 店"_qs, {}, {u"C02"_qs}}, {u"*'*"_qs, {}, {u"C02"_qs}},
        {u"甲商?"_qs, {}, {u"C01"_qs}},      {u"%"_qs, {}, {}},  // a per-cent sign is no wildcard
        {u"' OR '1'='1"_qs, {}, {}},                             // text, not SQL
        {u"甲商店"_qs, u"C02"_qs, {}},                           // code and name must both match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ReportRequest r = request(u"销售排行表"_qs);
        r.mode = u"按客户排行"_qs;
        r.partnerName = c.name;
        r.partnerCode = c.code;
        const ReportTable t = run(r).table;
        QStringList codes = column(t, 0);
        if (!codes.isEmpty()) codes.removeLast();  // the total row
        EXPECT_EQ(codes, c.customers);
    }
    ReportRequest either = request(u"销售排行表"_qs);
    either.mode = u"按客户排行"_qs;
    either.partnerName = u"甲商店"_qs;
    either.partnerCode = u"C02"_qs;
    either.partnerOr = true;
    EXPECT_EQ(run(either).table.rowCount(), 4);  // header, two customers, total
    EXPECT_EQ(run(either).condition, u"查询条件:C02;甲商店;"_qs);
}

TEST_F(ReportCoreTest, ApprovalAndReturnOptionsChooseTheDocuments) {
    struct Case {
        DocumentFilter unapproved, returns;
        QString quantity;  // of the ranking's total row
    };
    for (const Case& c : std::vector<Case>{{DocumentFilter::Without, DocumentFilter::Without, u"10"_qs},
                                           {DocumentFilter::Only, DocumentFilter::Without, u"5"_qs},
                                           {DocumentFilter::With, DocumentFilter::Without, u"15"_qs},
                                           {DocumentFilter::Without, DocumentFilter::With, u"8"_qs},
                                           {DocumentFilter::Without, DocumentFilter::Only, u"-2"_qs}}) {
        ReportRequest r = request(u"销售排行表"_qs);
        r.mode = u"按商品排行"_qs;
        r.unapproved = c.unapproved;
        r.returns = c.returns;
        const ReportTable t = run(r).table;
        EXPECT_EQ(t.text(t.rowCount() - 1, 4), c.quantity);
    }
}

TEST_F(ReportCoreTest, RankingSortsByTheShownMeasureAndLeavesAnEmptyAveragePriceFirst) {
    // A return of the one piece of size 26 leaves that group with quantity 0.
    db().exec(u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ) VALUES ('XT2', 1, 1, 'C02', ?)"_qs,
              {QDate(2026, 12, 4)});
    db().exec(
        u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SPYS, SPGG, SL, SJSL, DJ, JE) "
        u"VALUES ('XT2', 1, 'A001', '红', '26', 1, 1, 90, 90)"_qs);
    ReportRequest r = request(u"销售排行表"_qs);
    r.returns = DocumentFilter::With;
    r.measure = RankingMeasure::AveragePrice;
    RankingData data = QueryRanking(context(), r);
    ReportTable t = LayOutRanking(data, r, 0);
    // Sizes 26 (no price), S (90.00: 290 − 200 over 3 − 2 pieces), M (100.00), L (200.00).
    EXPECT_EQ(column(t, 3).mid(0, 4), (QStringList{u"26"_qs, u"S"_qs, u"M"_qs, u"L"_qs}));
    EXPECT_EQ(t.text(1, 5), QString());
    r.descending = true;
    t = LayOutRanking(data, r, 0);
    EXPECT_EQ(column(t, 3).mid(0, 4), (QStringList{u"L"_qs, u"M"_qs, u"S"_qs, u"26"_qs}));
    r.measure = RankingMeasure::Margin;
    r.totalRow = false;
    t = LayOutRanking(data, r, 0);
    EXPECT_EQ(column(t, 3), (QStringList{u"L"_qs, u"M"_qs, u"S"_qs, u"26"_qs}));
}

TEST_F(ReportCoreTest, StockLedgerConciseHidesTheSizesOfTheFirstThreeBlocks) {
    ReportRequest r = request(u"库存总帐"_qs);
    r.category = u"上衣"_qs;
    r.layout = SizeLayout::Size;
    ReportTable t = run(r).table;
    const int visible = t.visibleColumns().size();
    SetStockLedgerConcise(t, false);
    EXPECT_EQ(t.visibleColumns().size(), visible + 3 * 7);
    // The closing size run of red A001 for the size chart; none for the total row.
    const QVector<SizeQuantity> sizes = SizeQuantitiesOfRow(t, 1, 7);
    ASSERT_EQ(sizes.size(), 7);
    EXPECT_EQ(sizes[0].size, u"S"_qs);
    EXPECT_EQ(sizes[0].quantity, 42);
    EXPECT_EQ(sizes[1].quantity, -3);
    EXPECT_EQ(sizes[6].size, u"另计"_qs);
    EXPECT_EQ(sizes[6].quantity, 1);
    EXPECT_TRUE(SizeQuantitiesOfRow(t, t.rowCount() - 1, 7).isEmpty());
    // Blue A002 has S and L in stock but not M.
    EXPECT_EQ(t.text(2, t.columnCount() - 1), u"断码"_qs);
    EXPECT_EQ(t.text(1, t.columnCount() - 1), QString());
    SetStockLedgerConcise(t, true);
    EXPECT_EQ(t.visibleColumns().size(), visible);
    EXPECT_EQ(run(r).title, u"[(全部)] 存货收发汇总"_qs);
}

TEST(BrokenSizeRunTest, AGapBetweenSizesInStockBreaksTheRun) {
    struct Case {
        QVector<double> stock;
        bool broken;
    };
    for (const Case& c : std::vector<Case>{{{}, false},
                                           {{0, 0, 0}, false},
                                           {{1, 2, 3}, false},
                                           {{0, 2, 3, 0}, false},  // ends sold out: not between
                                           {{2, 0, 3}, true},
                                           {{2, -1, 0, 1}, true},
                                           {{5, 0, 0}, false}}) {
        EXPECT_EQ(IsBrokenSizeRun(c.stock), c.broken);
    }
}

// A report on one PC while another PC is in the middle of a save: the report neither waits for the save nor
// sees what it has not committed.
TEST_F(ReportCoreTest, AReportRunsBesideAnOpenWriteOnAnotherConnection) {
    auto other = fresh().openAnother();
    ReportRequest r = request(u"库存总帐"_qs);
    r.layout = SizeLayout::Colour;
    other->transaction([&] {
        other->exec(u"UPDATE BOMPM SET JG1 = 999 WHERE PartNumber = 'A001'"_qs);
        other->exec(u"UPDATE Kc_Kczz SET LRSL = LRSL + 100 WHERE SPBH = 'A001' AND SPGG = 'S'"_qs);
        const ReportTable t = run(r).table;
        EXPECT_EQ(row(t, 1).mid(6, 4), (QStringList{u"41"_qs, u"6"_qs, u"40"_qs, u"100.00"_qs}));
    });
    const ReportTable after = run(r).table;
    EXPECT_EQ(row(after, 1).mid(6, 4), (QStringList{u"141"_qs, u"6"_qs, u"140"_qs, u"999.00"_qs}));
}

// A report reads in a read transaction of the store, never a write one, and a query the database refuses
// reaches the caller as the operator's reason alone: no engine text and no SQL for a screen to show.
TEST_F(ReportCoreTest, AReportReadsInAReadTransactionAndAFailureCarriesOnlyTheOperatorsReason) {
    bool readOnly = false;
    ReadReport(db(), [&] { readOnly = db().inTransaction() && !db().inWriteTransaction(); });
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(db().inTransaction());

    db().exec(u"DROP TABLE Xs_xsdmx"_qs);
    for (const QString& name : {u"销售日报表"_qs, u"销售排行表"_qs, u"销货单列表"_qs}) {
        SCOPED_TRACE(name.toStdString());
        try {
            run(request(name));
            ADD_FAILURE() << "the report ran without its lines table";
        } catch (const DbError& e) {
            EXPECT_EQ(e.fullText(), u"报表查询失败：数据库操作失败"_qs);
            EXPECT_TRUE(e.statement().isEmpty());
        }
        EXPECT_FALSE(db().inTransaction());
    }
}

TEST_F(ReportCoreTest, EveryReportNameRunsWithItsDefaults) {
    for (const QString& name : ReportNames()) {
        SCOPED_TRACE(name.toStdString());
        const ReportResult result = run(request(name));
        EXPECT_GT(result.table.rowCount(), 1);
        EXPECT_FALSE(result.title.isEmpty());
    }
}

// The command line writes what the report core builds (SQLite: the program opens the test's file).
TEST_F(ReportCoreTest, CommandLineWritesTheReportAsCsv) {
    if (usingPostgres()) GTEST_SKIP() << "the command line is run against the SQLite file";
    const QString cli = QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs;
    if (!QFile::exists(cli)) GTEST_SKIP() << "jinlv-cli is not built";
    QProcess process;
    process.start(
        cli, {u"--database"_qs, fresh().url(), u"report"_qs, u"销售日报表"_qs, u"--layout"_qs, u"尺码"_qs,
              u"--category"_qs, u"上衣"_qs, u"--from"_qs, u"2026/12/01"_qs, u"--to"_qs, u"2026-12-31"_qs});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    ReportRequest r = request(u"销售日报表"_qs);
    r.layout = SizeLayout::Size;
    r.category = u"上衣"_qs;
    EXPECT_EQ(process.readAllStandardOutput(), ReportCsv(run(r).table));

    process.start(cli, {u"--database"_qs, fresh().url(), u"report"_qs, u"销售日报表"_qs, u"--from"_qs,
                        u"2026.12.01"_qs});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
}

}  // namespace
}  // namespace jinlv::test
