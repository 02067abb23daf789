#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "PeriodFixture.h"
#include "TestDatabase.h"
#include "posting/ClosingPeriod.h"
#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/OpenPeriod.h"

namespace jinlv {
namespace {

// The command line has no clock of its own: it times the period on the system's date, so each case sets up
// a book whose open period lies before or after today, whatever today is.
class CloseMonthCommandTest : public test::StoreTest {
protected:
    static QString cliPath() { return QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs; }
    void SetUp() override {
        if (!QFileInfo::exists(cliPath())) GTEST_SKIP() << "jinlv-cli is not built";
        StoreTest::SetUp();
    }
    struct Result {
        int exitCode = -1;
        QString err;
    };
    Result closeMonth(const QStringList& args) {
        QProcess p;
        p.start(cliPath(),
                QStringList{u"--database"_qs, fresh().url(), u"close-month"_qs, u"--no-backup"_qs} + args);
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardError())};
    }
};

TEST_F(CloseMonthCommandTest, BeforeThePeriodsLastDayOnlyWithEarly) {
    struct Case {
        int monthsFromNow;  // the open period: this month's plus this many
        QStringList args;
        int exitCode;
    } cases[] = {
        {1, {}, 1}, {1, {u"--early"_qs}, 0}, {-1, {}, 0},  // the period has ended: the closing is due
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monthsFromNow);
        const QDate month = QDate::currentDate().addMonths(c.monthsFromNow);
        test::SetUpBook(db(), month.year(), month.month());
        const int before = test::OpenPeriodNumber(db());
        const OpenPeriod open = ReadOpenPeriod(db());
        const Result r = closeMonth(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_EQ(test::OpenPeriodNumber(db()), NextPeriodNumber(before));
            continue;
        }
        const QString facts = u"本期到 %1 结束，还有 %2 天。"_qs.arg(DateToYmd(open.end))
                                  .arg(QDate::currentDate().daysTo(open.end));
        EXPECT_TRUE(r.err.contains(facts)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(u"--early"_qs)) << r.err.toStdString();
        EXPECT_EQ(test::OpenPeriodNumber(db()), before);
    }
}

}  // namespace
}  // namespace jinlv
