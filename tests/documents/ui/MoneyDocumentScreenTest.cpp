/*
 * Drives the receipt and payment money-document screens through their navigator bar and toolbar on
 * a test database, checking what each save, approval, unapproval and delete leaves in FzCw_Pzk and
 * FzCw_Pzkmx. The fixture's open builds the screen from a setup, loads it and shows it active; a
 * test must call it before using box, command or stored. The screen's messages are collected in
 * order, so a test reads them by index to see which check refused a save.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "documents/ui/DocumentListToolBar.h"
#include "documents/ui/MoneyDocumentScreen.h"
#include "masterdata/ui/CodePicker.h"
#include "masterdata/ui/CustomerPicker.h"
#include "masterdata/ui/SupplierPicker.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using B = RecordNavigator;

class MoneyDocumentScreenTest : public test::ScreenTest {
protected:
    void open(const MoneyDocumentSetup& setup) {
        screen = std::make_unique<MoneyDocumentScreen>(session(), setup);
        screen->loadScreen();
        showActive(screen.get());
    }
    // Destroys the screen before the base fixture's teardown runs.
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
    }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(screen, name); }
    // Triggers a toolbar action by key. In these tests SH approves, TD unapproves and YHDJ
    // switches to the approved list.
    void command(const QString& key) { control<QAction>(screen->toolBar(), key)->trigger(); }
    // Reads one column of the stored document whose SYH is the given number. The number is bound
    // as a parameter, while the field name is spliced into the SQL.
    QVariant stored(const QString& field, const QString& number) {
        return db().scalar(u"SELECT "_qs + field + u" FROM FzCw_Pzk WHERE SYH = ?"_qs, {number});
    }

    std::unique_ptr<MoneyDocumentScreen> screen;
};

// While the screen is adding, each press of Add saves. The first save fails on the missing
// customer and the second on a zero amount, and neither stores anything. The third save stores a
// negative amount, which lands in JFHJ with DFHJ zero.
TEST_F(MoneyDocumentScreenTest, AReceiptIsCheckedSavedApprovedAndUnapproved) {
    open(ReceiptSetup());
    EXPECT_EQ(screen->objectName(), u"FrmXs_Skd"_qs);
    screen->bar()->press(B::Add);
    box(u"Tjsje"_qs)->setText(u"100"_qs);
    screen->bar()->press(B::Add);  // save
    EXPECT_EQ(messages().value(0), u"请先输入客户编号"_qs);
    EXPECT_EQ(screen->navigator().mode(), B::Mode::Adding);

    control<CustomerPicker>(screen, u"UC_KH1"_qs)->setUCKH(u"001"_qs);
    box(u"Tjsje"_qs)->setText(u"0.00"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(messages().value(1), u"结算金额为零"_qs);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzCw_Pzk"_qs), 0);

    // A negative amount is accepted; only zero is refused.
    box(u"Tjsje"_qs)->setText(u"-100"_qs);
    box(u"Text7"_qs)->setText(u"XS0000009"_qs);
    screen->bar()->press(B::Add);
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
    const QString number = text(u"SELECT SYH FROM FzCw_Pzk"_qs);
    EXPECT_TRUE(number.startsWith(u"SK"_qs)) << number.toStdString();
    EXPECT_DOUBLE_EQ(stored(u"JFHJ"_qs, number).toDouble(), -100);
    EXPECT_DOUBLE_EQ(stored(u"DFHJ"_qs, number).toDouble(), 0);
    EXPECT_EQ(stored(u"PZLX"_qs, number).toString(), u"收款单"_qs);
    EXPECT_EQ(stored(u"JSPH"_qs, number).toString(), u"XS0000009"_qs);
    EXPECT_EQ(stored(u"PZZY"_qs, number).toString(), u""_qs);
    EXPECT_EQ(stored(u"SRY"_qs, number).toString(), u"System"_qs);
    EXPECT_FALSE(stored(u"SH"_qs, number).toBool());

    command(u"SH"_qs);
    EXPECT_TRUE(stored(u"SH"_qs, number).toBool());
    EXPECT_EQ(stored(u"SHY"_qs, number).toString(), u"System"_qs);
    // Approval takes the receipt out of the unapproved list, leaving it empty, so a second SH only
    // reports that the list is empty.
    EXPECT_EQ(screen->navigator().positionTest(), B::Position::Empty) << "the approved receipt left the list";
    command(u"SH"_qs);
    EXPECT_EQ(messages().last(), u"未核记录已空"_qs);

    // In the approved list the screen is read-only and SH is disabled, yet TD still reverts the
    // approval and clears SHY.
    command(u"YHDJ"_qs);
    EXPECT_TRUE(screen->navigator().isReadOnly());
    EXPECT_FALSE(screen->toolBar()->action(u"SH"_qs)->isEnabled());
    EXPECT_EQ(screen->navigator().C_RS().current().text(u"SYH"_qs), number);
    command(u"TD"_qs);
    EXPECT_FALSE(stored(u"SH"_qs, number).toBool());
    EXPECT_EQ(stored(u"SHY"_qs, number).toString(), u""_qs);
}

// The receipt picks a customer, the payment a supplier: the picker is locked while browsing, open while
// adding, and a typed code that is found shows the partner's name and is stored with the document.
TEST_F(MoneyDocumentScreenTest, ThePartnerPickerFollowsTheDocumentAndShowsTheNameOfATypedCode) {
    // Seeds one customer and one supplier so that each case's typed code is found.
    db().exec(u"INSERT INTO JcxxKH (KHBH, KHMC) VALUES ('K01', '上海服饰')"_qs);
    db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('S01', '广州鞋业')"_qs);
    const struct {
        MoneyDocumentSetup setup;
        QString picker, other, code, name;
    } cases[] = {
        {ReceiptSetup(), u"UC_KH1"_qs, u"UC_KS1"_qs, u"K01"_qs, u"上海服饰"_qs},
        {PaymentSetup(), u"UC_KS1"_qs, u"UC_KH1"_qs, u"S01"_qs, u"广州鞋业"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker.toStdString());
        open(c.setup);
        // Only the picker for the setup's partner kind exists; looking up the other picker's name
        // must find nothing.
        auto* picker = child<CodePicker>(screen.get(), c.picker);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(screen->findChild<CodePicker*>(c.other), nullptr);
        EXPECT_TRUE(picker->textBox()->isReadOnly());
        screen->bar()->press(B::Add);
        EXPECT_FALSE(picker->textBox()->isReadOnly());
        // Typing the code and moving focus on to the amount box is what looks the code up and
        // fills Lkhmc with the partner's name.
        typeAndLeave(picker->textBox(), c.code, box(u"Tjsje"_qs));
        EXPECT_EQ(screen->findChild<QLabel*>(u"Lkhmc"_qs)->text(), c.name);
        box(u"Tjsje"_qs)->setText(u"100"_qs);
        screen->bar()->press(B::Add);  // save
        ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
        EXPECT_TRUE(picker->textBox()->isReadOnly());
        EXPECT_EQ(stored(u"KHBH"_qs, screen->navigator().C_RS().current().text(u"SYH"_qs)).toString(),
                  c.code);
    }
}

// A payment puts its amount in DFHJ with JFHJ zero, the mirror of a receipt, and stores a single
// blank PZZY where the receipt stored an empty one.
TEST_F(MoneyDocumentScreenTest, APaymentCreditsTheSupplierAndADeleteTakesItsDetailRows) {
    db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('S01', '广州鞋业')"_qs);
    open(PaymentSetup());
    screen->bar()->press(B::Add);
    control<SupplierPicker>(screen, u"UC_KS1"_qs)->setUCKS(u"S01"_qs);
    // The text "1,250.5", with its thousands separator, must be read as 1250.5.
    box(u"Tjsje"_qs)->setText(u"1,250.5"_qs);
    screen->bar()->press(B::Add);
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
    const QString number = text(u"SELECT SYH FROM FzCw_Pzk"_qs);
    EXPECT_EQ(stored(u"KHBH"_qs, number).toString(), u"S01"_qs);
    EXPECT_DOUBLE_EQ(stored(u"JFHJ"_qs, number).toDouble(), 0);
    EXPECT_DOUBLE_EQ(stored(u"DFHJ"_qs, number).toDouble(), 1250.5);
    EXPECT_EQ(stored(u"PZZY"_qs, number).toString(), u" "_qs);
    EXPECT_EQ(screen->findChild<QLabel*>(u"Lkhmc"_qs)->text(), u"广州鞋业"_qs);

    // Adds a detail row under the same SYH directly, so the test can see the delete remove it
    // along with the header.
    db().exec(u"INSERT INTO FzCw_Pzkmx (SYH, XH) VALUES (?, 1)"_qs, {number});
    screen->bar()->press(B::Delete);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzCw_Pzk"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzCw_Pzkmx"_qs), 0);
}

}  // namespace
}  // namespace jinlv
