/*
 * Tests the counter's stored settings, the receipt printer choice and VIP cards against a test
 * database. CounterSettings::read and save work on rows of XSPOS_Sysxx, one per SYSID.
 * PosSettingsRows loads the same rows for ReceiptSettings and ReceiptDestination, so the tests can
 * compare what the settings dialog saves with what the till reads. The text and rows helpers read
 * one row's SYSTEXT and count all rows, which shows which rows a save created or changed.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "pos/CounterSettings.h"
#include "pos/ReceiptDestination.h"
#include "pos/ReceiptLayout.h"
#include "pos/VipCards.h"
#include "store/Database.h"
#include "store/PosSettingsRows.h"

namespace jinlv {
namespace {

using test::StoreTest;

class CounterSettingsTest : public StoreTest {
protected:
    QString text(const QString& id) {
        return db().scalar(u"SELECT SYSTEXT FROM XSPOS_Sysxx WHERE SYSID = ?"_qs, {id}).toString();
    }
    int rows() { return db().scalar(u"SELECT COUNT(*) FROM XSPOS_Sysxx"_qs).toInt(); }
};

TEST_F(CounterSettingsTest, SavingWhatWasReadChangesNoTextAndCreatesNoTextRow) {
    // Two rows are removed so read meets both a missing text and a missing length; the greeting
    // gets trailing blanks to see whether save keeps them.
    db().exec(u"DELETE FROM XSPOS_Sysxx WHERE SYSID IN ('结束语4', '打印长度')"_qs);
    db().exec(u"UPDATE XSPOS_Sysxx SET SYSTEXT = '欢迎光临  ' WHERE SYSID = '问候语'"_qs);
    const int before = rows();
    const CounterSettings s = CounterSettings::read(db());
    EXPECT_TRUE(s.texts[8].isNull());  // missing row
    EXPECT_TRUE(s.length.isNull());
    // Only the length is new; saving back the rest must keep the greeting's trailing blanks and
    // leave the missing text row absent.
    CounterSettings::save(db(), s.texts, s.width.toLongLong(), 120, s.destination);
    EXPECT_EQ(text(u"问候语"_qs), u"欢迎光临  "_qs);
    EXPECT_EQ(rows(), before + 1);  // only "打印长度" was created
    EXPECT_EQ(db().scalar(u"SELECT SYSVAL FROM XSPOS_Sysxx WHERE SYSID = '打印长度'"_qs).toInt(), 120);
}

TEST_F(CounterSettingsTest, ABlankTextIsStoredAsASpaceAndAZeroWidthFallsBackTo100) {
    QStringList texts = CounterSettings::read(db()).texts;
    texts[1] = QString();
    // Width 0 and an empty text at index 1.
    CounterSettings::save(db(), texts, 0, 80, {});
    EXPECT_EQ(text(u"分店名称"_qs), u" "_qs);
    PosSettingsRows rows;
    rows.load(db());
    const ReceiptSettings r = ReceiptSettings::from(rows);
    // The stored width 0 reads back as 100.
    EXPECT_EQ(r.widthMm, 100);
    EXPECT_EQ(r.lengthMm, 80);
}

// The receipt printer is stored in one row, created only when it is not the default, and read back the same
// way by the dialog and by the till; saving the default again keeps the row, blank.
TEST_F(CounterSettingsTest, TheReceiptDestinationIsStoredAndReadBack) {
    const QStringList texts = CounterSettings::read(db()).texts;
    const int before = rows();
    // Saving the default destination creates no row.
    CounterSettings::save(db(), texts, 80, 120, {});
    EXPECT_EQ(rows(), before);
    // A named printer, then the PDF folder, then the default again.
    const ReceiptDestination choices[] = {{false, u"小票机 2"_qs}, {true, {}}, {}};
    for (const ReceiptDestination& chosen : choices) {
        SCOPED_TRACE(chosen.printerName.toStdString() + (chosen.pdfFolder ? " pdf" : ""));
        CounterSettings::save(db(), texts, 80, 120, chosen);
        EXPECT_EQ(CounterSettings::read(db()).destination, chosen);
        PosSettingsRows settings;
        settings.load(db());
        EXPECT_EQ(ReceiptDestination::from(settings), chosen);
        // The first non-default save adds one row; later saves, including the default, reuse it.
        EXPECT_EQ(rows(), before + 1);
    }
}

// The printer a receipt goes to on this PC.
TEST(ReceiptDestination, APrinterNamedElsewhereFallsBackToThisPcsDefault) {
    const QStringList here = {u"前台"_qs, u"小票机"_qs};
    struct Case {
        ReceiptDestination destination;
        QStringList installed;
        QString defaultPrinter;
        QString printer;
    } cases[] = {
        {{false, u"小票机"_qs}, here, u"前台"_qs, u"小票机"_qs},
        {{false, u"别的电脑的打印机"_qs}, here, u"前台"_qs, u"前台"_qs},
        {{false, {}}, here, u"前台"_qs, u"前台"_qs},
        {{false, {}}, here, QString(), u"前台"_qs},
        {{true, u"小票机"_qs}, here, u"前台"_qs, QString()},
        {{false, u"小票机"_qs}, {}, QString(), QString()},
    };
    // Each case gives the stored choice, the printers installed here, this PC's default and the
    // expected printer. A name that is not installed falls back to the default, and no name with
    // no default gives the first installed printer. A PDF destination or an empty printer list
    // gives no printer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination.printerName.toStdString() + " of " + c.installed.join(u',').toStdString());
        EXPECT_EQ(c.destination.printerOn(c.installed, c.defaultPrinter), c.printer);
    }
}

TEST_F(CounterSettingsTest, VipCardsAreCheckedAddedChangedAndRemoved) {
    VipCards cards(db());
    // Card numbers that are empty or only blanks are refused by both add and change.
    EXPECT_EQ(cards.add(VipCard{}).text(), u"卡号不能为空"_qs);
    EXPECT_EQ(cards.change(VipCard{u"  "_qs}).text(), u"卡号不能为空"_qs);
    VipCard a{u"C002"_qs, u"王五"_qs};
    a.RQ = QDate(2026, 12, 1);
    ASSERT_TRUE(cards.add(a).ok());
    // A second add of the same card is refused.
    EXPECT_EQ(cards.add(a).text(), u"记录已存在"_qs);
    // Changing a card that is not registered registers it; a number over 20 characters is cut.
    ASSERT_TRUE(cards.change(VipCard{u"C001234567890123456789"_qs, u"赵六"_qs}).ok());
    a.Name = u"王五五"_qs;
    ASSERT_TRUE(cards.change(a).ok());
    QVector<VipCard> all = cards.all();
    ASSERT_EQ(all.size(), 2);
    // The 22-character number is stored as its first 20, and all() returns it before C002 even
    // though C002 was added first.
    EXPECT_EQ(all[0].Card, u"C0012345678901234567"_qs);
    EXPECT_EQ(all[1].Name, u"王五五"_qs);
    EXPECT_EQ(all[1].RQ, QDate(2026, 12, 1));
    // The number is trimmed before lookup.
    cards.remove(u" C002 "_qs);
    EXPECT_EQ(cards.all().size(), 1);
}

}  // namespace
}  // namespace jinlv
