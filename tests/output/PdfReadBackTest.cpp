/*
 * Prints one record of every kind to PDF through the command-line program and extracts its text
 * again. It checks that the printed names come back as typed, with no character of the radical
 * blocks in their place. It also checks that the expected serif face appears in the PDF's font
 * list. The setup fills each table a kind reads with names built from the trouble characters.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>

#include "OutputTestSupport.h"
#include "TestDatabase.h"

namespace jinlv {
namespace {

using test::AddGoods;
using test::AddSalesDocument;
using test::PdfText;
using test::StoreTest;

// Characters that faces drawing radicals and ordinary characters alike give back as radicals.
const QString kTroubleCharacters = u"女日金长页西龙"_qs;

// Any character of the radical blocks (U+2E80–U+2FDF): text that did not copy back as printed.
QString radicalsIn(const QString& text) {
    QString found;
    for (const QChar c : text)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) found += c;
    return found;
}

// Lists the PDF's fonts with pdffonts; the result is empty if the tool cannot start or prints
// nothing.
QString fontsOf(const QString& pdf) {
    QProcess p;
    p.start(u"pdffonts"_qs, {pdf});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PdfReadBackTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        AddGoods(db(), u"A001"_qs, u"女式衬衫"_qs, u"上衣"_qs);
        db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC, KHJC) VALUES ('K01', '西日金龙女装店', '西日')"_qs);
        db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC, CSJC) VALUES ('C01', '长页服饰厂', '长页')"_qs);
        db().exec(u"INSERT INTO JcxxZY (GZBH, ZYXM) VALUES ('Z01', '金长龙')"_qs);
        db().exec(u"INSERT INTO XsPos_Card (Card, NAME, TEL) VALUES ('V001', '日西女', '13800000000')"_qs);
        AddSalesDocument(db(), u"XS0000001"_qs, u"A001"_qs, {{1, u"S"_qs, 2}}, 64.5, 64.5, 129);
        AddSalesDocument(db(), u"XT0000001"_qs, u"A001"_qs, {{1, u"M"_qs, 1}}, 64.5, 64.5, 64.5, 1);
        // AddSalesDocument writes customer '001'; both sales documents move to K01, so the printed
        // customer name holds the trouble characters.
        db().exec(u"UPDATE Xs_xsd SET KHBH = 'K01'"_qs);
        // The purchase and its return share one header and one line (JHLB 0 for both); only the
        // number tells them apart.
        for (const QString& number : {u"JH0000001"_qs, u"JT0000001"_qs}) {
            db().exec(
                u"INSERT INTO Cg_Jhd (JHDH, JHLB, CSBH, KPRQ, BZ, JSHJ) VALUES (?, 0, 'C01', ?, '龙页', 129)"_qs,
                {number, QDate(2026, 12, 5)});
            db().exec(
                u"INSERT INTO Cg_Jhdmx (JHDH, FLH, SPBH, SPYS, SPGG, SL, JS, SJSL, DJ, HSDJ, ZK, JSHJ) "
                "VALUES (?, 1, 'A001', '红', 'S', 2, 1, 2, 64.5, 64.5, 100, 129)"_qs,
                {number});
        }
        // Both vouchers name K01 and carry the same summary text.
        for (const QString& number : {u"SK0000001"_qs, u"FK0000001"_qs})
            db().exec(
                u"INSERT INTO FzCw_Pzk (SYH, RQ, KHBH, PZZY, JFHJ, DFHJ) "
                "VALUES (?, ?, 'K01', '收到金龙货款', 100, 100)"_qs,
                {number, QDate(2026, 12, 5)});
    }
};

TEST_F(PdfReadBackTest, EveryKindReadsBackAsPrintedInTheSerifSimplifiedFace) {
    struct Case {
        QString kind, key;
        QStringList printed;
    };
    const Case cases[] = {
        {u"XS"_qs, u"XS0000001"_qs, {u"XS0000001"_qs, u"女式衬衫"_qs, u"西日金龙女装店"_qs}},
        {u"XT"_qs, u"XT0000001"_qs, {u"XT0000001"_qs, u"女式衬衫"_qs, u"西日金龙女装店"_qs}},
        {u"JH"_qs, u"JH0000001"_qs, {u"JH0000001"_qs, u"女式衬衫"_qs, u"长页服饰厂"_qs, u"龙页"_qs}},
        {u"JT"_qs, u"JT0000001"_qs, {u"JT0000001"_qs, u"女式衬衫"_qs, u"长页服饰厂"_qs}},
        {u"SK"_qs, u"SK0000001"_qs, {u"SK0000001"_qs, u"西日金龙女装店"_qs, u"收到金龙货款"_qs}},
        {u"FK"_qs, u"FK0000001"_qs, {u"FK0000001"_qs, u"收到金龙货款"_qs}},
        {u"SP"_qs, u"A001"_qs, {u"A001"_qs, u"女式衬衫"_qs}},
        {u"KH"_qs, u"K01"_qs, {u"K01"_qs, u"西日金龙女装店"_qs}},
        {u"CS"_qs, u"C01"_qs, {u"C01"_qs, u"长页服饰厂"_qs}},
        {u"ZY"_qs, u"Z01"_qs, {u"Z01"_qs, u"金长龙"_qs}},
        {u"CARD"_qs, u"V001"_qs, {u"V001"_qs, u"日西女"_qs, u"13800000000"_qs}},
    };
    // Under a locale that would pick Japanese glyph forms if the face were left to the system.
    const QByteArray lang = qgetenv("LANG");
    // Set before any run, so each child process inherits it; the old value is put back once every
    // kind has printed.
    qputenv("LANG", "ja_JP.UTF-8");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        // One PDF per kind in the fresh store's data directory, so cases do not overwrite each
        // other's output.
        const QString pdf = fresh().dataDir() + u"/"_qs + c.kind + u".pdf"_qs;
        const auto run = test::RunCli({u"--data"_qs, fresh().dataDir(), u"--database"_qs, fresh().url(),
                                       u"print"_qs, c.kind, c.key, u"--pdf"_qs, pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString text = PdfText(pdf);
        for (const QString& printed : c.printed) EXPECT_TRUE(text.contains(printed)) << text.toStdString();
        // An empty result means every character copied back as itself.
        EXPECT_EQ(radicalsIn(text), QString()) << text.toStdString();
        // The face must be the named serif simplified one, not whichever face the locale would
        // pick.
        EXPECT_TRUE(fontsOf(pdf).contains(u"UMingCN"_qs)) << fontsOf(pdf).toStdString();
    }
    qputenv("LANG", lang);
}

}  // namespace
}  // namespace jinlv
