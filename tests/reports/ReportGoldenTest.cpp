// Golden files: every report family and layout on the fixture shop, as the command line writes it (CSV),
// against the files under tests/reports/golden. JINLV_REGENERATE_REPORTS=1 writes the files anew for review
// instead.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "ReportFixture.h"
#include "reports/ReportCsv.h"
#include "reports/ReportRunner.h"

namespace jinlv::test {
namespace {

// One golden comparison: the CSV's base name under golden/, the report name given to the default
// request, and the edit applied to that request before it runs.
struct GoldenCase {
    const char* file;
    const char16_t* report;
    std::function<void(ReportRequest&)> choose;
};

// Narrows a request to "上衣", the category of the fixture shop's goods.
void shirts(ReportRequest& r) {
    r.category = u"上衣"_qs;
}
// Returns an edit that narrows to "上衣" and sets the layout; the lambda captures the layout by
// value, so each case keeps its own.
auto layout(SizeLayout l) {
    return [l](ReportRequest& r) {
        shirts(r);
        r.layout = l;
    };
}

// Built once, on first call, as a function-local static. File names must stay unique, or two cases
// would write and compare against one golden file.
const std::vector<GoldenCase>& cases() {
    using L = SizeLayout;
    static const std::vector<GoldenCase> list = {
        {"sales_daily_size", u"销售日报表", layout(L::Size)},
        {"sales_daily_colour", u"销售日报表", layout(L::Colour)},
        {"sales_daily_size_colour", u"销售日报表", layout(L::SizeAndColour)},
        {"sales_daily_single", u"销售日报表", layout(L::Single)},
        {"sales_stats_size_with_returns", u"销售统计表",
         [](ReportRequest& r) {
             // The with-returns cases reuse the layout edit and then set the returns filter, so
             // they differ from the plain size cases only in that field.
             layout(L::Size)(r);
             r.returns = DocumentFilter::With;
         }},
        {"sales_stats_colour", u"销售统计表", layout(L::Colour)},
        {"sales_stats_size_colour", u"销售统计表", layout(L::SizeAndColour)},
        {"sales_stats_single_all", u"销售统计表", [](ReportRequest& r) { r.layout = L::Single; }},
        {"sales_list", u"销货单列表", shirts},
        {"customer_stats_size", u"客户统计表", layout(L::Size)},
        {"customer_stats_single", u"客户统计表", layout(L::Single)},
        {"staff_stats", u"业绩统计表", shirts},
        {"cashier_stats", u"收银统计表", shirts},
        {"purchase_daily_size_colour", u"进货日报表", layout(L::SizeAndColour)},
        {"purchase_stats_single", u"进货统计表", layout(L::Single)},
        {"purchase_stats_size_with_returns", u"进货统计表",
         [](ReportRequest& r) {
             layout(L::Size)(r);
             r.returns = DocumentFilter::With;
         }},
        {"purchase_stats_size_colour", u"进货统计表", layout(L::SizeAndColour)},
        {"purchase_list", u"进货单列表", shirts},
        {"supplier_stats_size_colour", u"厂商统计表", layout(L::SizeAndColour)},
        {"supplier_stats_single", u"厂商统计表", layout(L::Single)},
        {"ranking_default", u"销售排行表", [](ReportRequest&) {}},
        {"ranking_customers_by_amount_desc", u"销售排行表",
         [](ReportRequest& r) {
             r.mode = u"按客户排行"_qs;
             r.measure = RankingMeasure::Amount;
             r.descending = true;
         }},
        {"customer_statement_summary", u"客户交易汇总", [](ReportRequest&) {}},
        {"customer_statement_ledger", u"客户交易明细", [](ReportRequest&) {}},
        {"supplier_statement_summary", u"厂商交易汇总", [](ReportRequest&) {}},
        {"supplier_statement_ledger", u"厂商交易明细", [](ReportRequest&) {}},
        {"stock_size", u"库存总帐", layout(L::Size)},
        {"stock_colour", u"库存总帐", layout(L::Colour)},
        {"stock_size_colour", u"库存总帐", layout(L::SizeAndColour)},
        {"stock_single", u"库存总帐", layout(L::Single)},
        {"stock_closed_period", u"库存总帐",
         [](ReportRequest& r) {
             layout(L::Single)(r);
             // 202611 is the month before the open period, so this case reads the fixture's
             // closed-period ledger rows.
             r.period = u"202611"_qs;
         }},
    };
    return list;
}

// The compiler names this source relative to the build folder, the parent of the test program's folder.
QString goldenPath(const char* file) {
    // From the program's folder, "/../" climbs to the build folder; the golden folder then sits
    // beside this source, e.g. .../tests/reports/golden/stock_single.csv.
    const QString source = QString::fromUtf8(__FILE__);
    const QString absolute = QFileInfo(source).isAbsolute()
                                 ? source
                                 : QCoreApplication::applicationDirPath() + u"/../"_qs + source;
    return QFileInfo(absolute).absolutePath() + u"/golden/"_qs + QString::fromUtf8(file) + u".csv"_qs;
}

// The lines that differ, as "- expected" / "+ actual" pairs.
QString difference(const QString& expected, const QString& actual) {
    const QStringList e = expected.split(u'\n'), a = actual.split(u'\n');
    QString out;
    for (int i = 0; i < std::max(e.size(), a.size()); ++i) {
        if (e.value(i) == a.value(i)) continue;
        out += u"line %1\n- %2\n+ %3\n"_qs.arg(i + 1).arg(e.value(i), a.value(i));
    }
    return out;
}

class ReportGoldenTest : public ReportFixture {};

TEST_F(ReportGoldenTest, EveryFamilyAndLayoutMatchesItsGoldenFile) {
    // Only the exact value 1 regenerates; an unset or unparsable variable reads as 0 and compares.
    const bool regenerate = qEnvironmentVariableIntValue("JINLV_REGENERATE_REPORTS") == 1;
    for (const GoldenCase& c : cases()) {
        SCOPED_TRACE(c.file);
        ReportRequest request = this->request(QString::fromUtf16(c.report));
        // The default request comes first and the case's edit after, so the edit overrides only
        // the fields it sets.
        c.choose(request);
        const ReportResult result = RunReport(context(), request);
        const QString actual = QString::fromUtf8(ReportCsv(result.table));
        const QString path = goldenPath(c.file);
        // On PostgreSQL the files are only ever compared, so SQLite alone produces them.
        if (regenerate && !usingPostgres()) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray bytes = actual.toUtf8();
            ASSERT_EQ(out.write(bytes), bytes.size()) << path.toStdString();
            // A run that wrote the files has compared nothing: it fails, so that it never passes unnoticed.
            ADD_FAILURE() << "wrote " << path.toStdString()
                          << "; review it and run again without JINLV_REGENERATE_REPORTS";
            continue;
        }
        // Opened without the text flag and decoded as UTF-8, matching the bytes the regenerate
        // branch wrote, so line endings compare exactly.
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly))
            << path.toStdString() << " is missing; run with JINLV_REGENERATE_REPORTS=1";
        const QString expected = QString::fromUtf8(in.readAll());
        // EXPECT rather than ASSERT lets the loop go on, so one run lists every differing case.
        EXPECT_TRUE(expected == actual) << "differs from " << path.toStdString() << ":\n"
                                        << difference(expected, actual).toStdString();
    }
}

}  // namespace
}  // namespace jinlv::test
