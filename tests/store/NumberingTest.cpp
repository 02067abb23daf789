#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "TestDatabase.h"
#include "store/Numbering.h"

namespace jinlv {
namespace {

using test::NoticeRecorder;
using test::StoreTest;

void setCounter(Database& db, const QString& kind, const QString& prefix, double last) {
    db.exec(u"UPDATE SysFzBh SET QZMC = ?, BHZ = ? WHERE QZ = ?"_qs, {prefix, last, kind});
}

TEST(ZeroPad, PadsToWidthAndReportsOverflowAsAValue) {
    NoticeRecorder notices;
    EXPECT_EQ(ZeroPad(123, 7), u"0000123"_qs);
    EXPECT_EQ(ZeroPad(0, 7), u"0000000"_qs);
    EXPECT_EQ(ZeroPad(9999999, 7), u"9999999"_qs);
    EXPECT_TRUE(NumberNotice(ZeroPad(9999999, 7)).ok());
    EXPECT_EQ(ZeroPad(10000000, 7), u"溢出编号"_qs);
    const Outcome told = NumberNotice(ZeroPad(10000000, 7));
    EXPECT_TRUE(told.isRefused());
    EXPECT_EQ(told.text(), u"编号溢出"_qs);
    EXPECT_EQ(told.icon(), NoticeIcon::Information);
    EXPECT_TRUE(notices.notices.empty()) << "core shows nothing itself";
}

TEST_F(StoreTest, PeekShowsTheNextNumberAndTakeConsumesIt) {
    setCounter(db(), u"XS"_qs, u"XS"_qs, 41);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000042"_qs);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000042"_qs);  // previewing consumes nothing
    EXPECT_EQ(TakeNumber(db(), u"XS"_qs), u"XS0000042"_qs);
    EXPECT_EQ(db().scalar(u"SELECT BHZ FROM SysFzBh WHERE QZ = 'XS'"_qs).toDouble(), 42.0);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000043"_qs);
    // Each kind counts on its own.
    setCounter(db(), u"JH"_qs, u"AJH"_qs, 0);
    EXPECT_EQ(TakeNumber(db(), u"JH"_qs), u"AJH0000001"_qs);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000043"_qs);
}

TEST_F(StoreTest, UnknownKindGivesEmptyNumber) {
    EXPECT_EQ(PeekNumber(db(), u"QQ"_qs), QString());
    EXPECT_EQ(TakeNumber(db(), u"QQ"_qs), QString());
}

TEST_F(StoreTest, CounterBeyondSevenDigitsOverflowsButStillAdvances) {
    NoticeRecorder notices;
    setCounter(db(), u"XS"_qs, u"XS"_qs, 9999999);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"溢出编号"_qs);
    QString taken;
    db().transaction([&] { taken = TakeNumber(db(), u"XS"_qs); });
    EXPECT_EQ(taken, u"溢出编号"_qs);
    EXPECT_EQ(NumberNotice(taken).text(), u"编号溢出"_qs);
    EXPECT_EQ(db().scalar(u"SELECT BHZ FROM SysFzBh WHERE QZ = 'XS'"_qs).toDouble(), 10000000.0);
    EXPECT_TRUE(notices.notices.empty()) << "nothing is shown from inside the transaction";
}

TEST_F(StoreTest, TakeInsideARolledBackSaveGivesTheNumberBack) {
    setCounter(db(), u"XS"_qs, u"XS"_qs, 5);
    {
        Transaction t(db());
        EXPECT_EQ(TakeNumber(db(), u"XS"_qs), u"XS0000006"_qs);
    }
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS0000006"_qs);
}

// Worker half of the two-process test: takes numbers and writes them to a file.
TEST(NumberingWorker, TakeNumbers) {
    const QString url = qEnvironmentVariable("JINLV_WORKER_URL");
    if (url.isEmpty()) GTEST_SKIP() << "runs only as a child of TwoProcessesNeverShareANumber";
    auto db = Database::open(url);
    QFile out(qEnvironmentVariable("JINLV_WORKER_OUT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const int count = qEnvironmentVariableIntValue("JINLV_WORKER_COUNT");
    for (int i = 0; i < count; ++i) {
        out.write((TakeNumber(*db, u"XS"_qs) + u'\n').toUtf8());
        // A till or a document screen does other work between two numbers; without any pause one process
        // could hold the write lock back to back and starve the other past its busy timeout.
        QThread::usleep(500);
    }
}

TEST_F(StoreTest, TwoProcessesNeverShareANumber) {
    constexpr int kEach = 5000;
    QTemporaryDir dir;
    QList<QProcess*> workers;
    for (int w = 0; w < 2; ++w) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"JINLV_WORKER_URL"_qs, fresh().url());
        env.insert(u"JINLV_WORKER_OUT"_qs, dir.filePath(u"w%1.txt"_qs.arg(w)));
        env.insert(u"JINLV_WORKER_COUNT"_qs, QString::number(kEach));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=NumberingWorker.TakeNumbers"_qs});
        workers << p;
    }
    QSet<QString> numbers;
    int total = 0;
    for (int w = 0; w < 2; ++w) {
        ASSERT_TRUE(workers[w]->waitForFinished(300000));
        EXPECT_EQ(workers[w]->exitCode(), 0);
        delete workers[w];
        QFile f(dir.filePath(u"w%1.txt"_qs.arg(w)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            numbers.insert(QString::fromUtf8(line));
            ++total;
        }
    }
    EXPECT_EQ(total, 2 * kEach);
    EXPECT_EQ(numbers.size(), 2 * kEach);
    EXPECT_EQ(PeekNumber(db(), u"XS"_qs), u"XS%1"_qs.arg(2 * kEach + 1, 7, 10, QChar(u'0')));
}

}  // namespace
}  // namespace jinlv
