// A report the database cannot answer tells the operator why in Chinese; the SQL and the engine's own words
// go only to the log.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "CliProcess.h"
#include "TestDatabase.h"

namespace jinlv {
namespace {

class ReportFailureTest : public test::StoreTest {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CliPath())) GTEST_SKIP() << "jinlv-cli is not built";
        StoreTest::SetUp();
        db().exec(u"DROP TABLE Xs_xsdmx"_qs);
    }
    test::CliResult report(const QString& name, const QProcessEnvironment& environment) {
        return test::RunCli(fresh().url(), fresh().dataDir(), {u"report"_qs, name}, environment);
    }
};

TEST_F(ReportFailureTest, TheOperatorReadsAChineseReasonAndTheSqlGoesOnlyToTheLog) {
    QProcessEnvironment quiet = QProcessEnvironment::systemEnvironment();
    quiet.remove(u"QT_LOGGING_RULES"_qs);
    // A summary, a document list and the ranking all read the lines that are gone.
    for (const QString& name : {u"销售日报表"_qs, u"销货单列表"_qs, u"销售排行表"_qs}) {
        SCOPED_TRACE(name.toStdString());
        const test::CliResult r = report(name, quiet);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(u"报表查询失败：数据库操作失败"_qs)) << r.err.toStdString();
        for (const QString& developers :
             {u"SELECT"_qs, u"xs_xsdmx"_qs, u"no such table"_qs, u"does not exist"_qs})
            EXPECT_FALSE(r.err.contains(developers, Qt::CaseInsensitive)) << r.err.toStdString();
    }

    QProcessEnvironment logging = quiet;
    logging.insert(u"QT_LOGGING_RULES"_qs, u"jinlv.reports.info=true"_qs);
    const test::CliResult logged = report(u"销售日报表"_qs, logging);
    EXPECT_EQ(logged.exitCode, 1);
    EXPECT_TRUE(logged.err.contains(u"statement: SELECT"_qs)) << logged.err.toStdString();
    EXPECT_TRUE(logged.err.contains(u"xs_xsdmx"_qs, Qt::CaseInsensitive)) << logged.err.toStdString();
}

}  // namespace
}  // namespace jinlv
