/*
 * Tests that drive the customer, supplier and employee master screens through their navigator bar,
 * then check both the boxes and the stored rows. PartnerScreenTest opens a PartnerScreen with
 * customer or supplier settings. EmployeeScreenTest seeds two employees and opens an
 * EmployeeScreen before each test. In these tests, Add starts a new record and, pressed again
 * while adding, saves it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "docframe/ui/RecordNavigatorBar.h"
#include "masterdata/ui/DateBox.h"
#include "masterdata/ui/EmployeeScreen.h"
#include "masterdata/ui/LookupCombo.h"
#include "masterdata/ui/PartnerScreen.h"
#include "store/Numbering.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using B = RecordNavigator;

class PartnerScreenTest : public test::ScreenTest {
protected:
    // Builds and loads the screen, then makes it the active window so that focus moves
    // (typeAndLeave, setFocus) reach its boxes.
    void open(const PartnerScreenSettings& settings) {
        screen = std::make_unique<PartnerScreen>(session(), settings);
        screen->loadScreen();
        showActive(screen.get());
    }
    // The screen is destroyed first, while the session it was built with still exists; the base
    // TearDown then releases the session.
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
    }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(screen->body(), name); }

    std::unique_ptr<PartnerScreen> screen;
};

// Name and code boxes cut input to their limits: the eight-character name keeps its first five,
// and twelve letters typed into Text9 keep ten. The postal code keeps only its leading number when
// the focus leaves.
TEST_F(PartnerScreenTest, BoxesKeepTheirLimitsAndThePostalCodeItsLeadingNumber) {
    open(CustomerScreenSettings());
    screen->bar()->press(B::Add);
    QLineEdit* other = box(u"Text3"_qs);
    typeAndLeave(box(u"Text2"_qs), u"八个字的客户简称"_qs, other);
    EXPECT_EQ(box(u"Text2"_qs)->text(), u"八个字的客"_qs);
    box(u"Text9"_qs)->setFocus();
    QTest::keyClicks(box(u"Text9"_qs), u"ABCDEFGHIJKL"_qs);
    EXPECT_EQ(box(u"Text9"_qs)->text(), u"ABCDEFGHIJ"_qs) << "cut while typed";

    const struct {
        const char16_t* typed;
        const char16_t* kept;
    } postal[] = {{u"310012", u"310012"}, {u"31-0012", u"31"}, {u"", u"0"}, {u"012345", u"12345"}};
    for (const auto& p : postal) {
        QLineEdit* code = box(u"Text13"_qs);
        code->setFocus();
        code->clear();
        QTest::keyClicks(code, QString::fromUtf16(p.typed));
        // The postal code is checked only when the focus leaves Text13, so the focus moves to
        // Text3 before each read.
        other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(code->text(), QString::fromUtf16(p.kept)) << QString::fromUtf16(p.typed).toStdString();
    }
}

// With JcxxKh emptied, the screen opens ready to add with the KH proposal. Each saved customer
// advances the proposal.
TEST_F(PartnerScreenTest, CustomersTakeConsecutiveNumbersUntilOneIsTyped) {
    db().exec(u"DELETE FROM JcxxKh"_qs);
    open(CustomerScreenSettings());
    EXPECT_EQ(screen->findChild<QLabel*>(u"UCGraphview1"_qs)->text(), u"客户档案管理"_qs);
    const QString first = PeekNumber(db(), u"KH"_qs);
    EXPECT_EQ(box(u"Text1"_qs)->text(), first) << "an empty list opens adding-ready with the proposal";
    screen->bar()->press(B::Add);
    box(u"Text3"_qs)->setText(u"一号"_qs);
    box(u"Text6"_qs)->setText(u"0571-88"_qs);
    // Saves the first customer, so the next PeekNumber gives a new number.
    screen->bar()->press(B::Add);
    const QString second = PeekNumber(db(), u"KH"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(box(u"Text1"_qs)->text(), second);
    screen->bar()->press(B::Add);
    EXPECT_EQ(count(u"SELECT count(*) FROM JcxxKh WHERE KHBH IN (?, ?)"_qs, {first, second}), 2);
    // Text6 is stored in the YWMC column.
    EXPECT_EQ(text(u"SELECT YWMC FROM JcxxKh WHERE KHBH = ?"_qs, {first}), u"0571-88"_qs);

    // A typed number replaces the proposal. The next new customer shows that typed number again
    // with a blank name, not a number from the KH sequence.
    screen->bar()->press(B::Add);
    box(u"Text1"_qs)->setText(u"VIP1"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(count(u"SELECT count(*) FROM JcxxKh WHERE KHBH = 'VIP1'"_qs), 1);
    screen->bar()->press(B::Add);
    EXPECT_EQ(box(u"Text1"_qs)->text(), u"VIP1"_qs);
    EXPECT_EQ(box(u"Text3"_qs)->text(), QString());
}

// Of the two suppliers, the one numbered C1 is shown on opening. An edit that changes Text1 saves
// under the old number without creating C9. The row with an empty number is never saved.
TEST_F(PartnerScreenTest, SupplierEditsKeepTheNumberAndRefuseARowWithoutOne) {
    db().exec(u"DELETE FROM JcxxCs"_qs);
    db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('', '无号'), ('C1', '一厂')"_qs);
    open(SupplierScreenSettings());
    EXPECT_EQ(screen->objectName(), u"frmJcxxCS"_qs);
    EXPECT_EQ(box(u"Text1"_qs)->text(), u"C1"_qs);
    screen->bar()->press(B::Edit);
    box(u"Text1"_qs)->setText(u"C9"_qs);
    box(u"Text3"_qs)->setText(u"改名厂"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(text(u"SELECT CSMC FROM JcxxCs WHERE CSBH = 'C1'"_qs), u"改名厂"_qs);
    EXPECT_EQ(count(u"SELECT count(*) FROM JcxxCs WHERE CSBH = 'C9'"_qs), 0);

    // First moves to the row whose CSBH is empty, where an edit and a save leave the stored name
    // unchanged.
    screen->bar()->press(B::First);
    screen->bar()->press(B::Edit);
    box(u"Text3"_qs)->setText(u"不该存"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(text(u"SELECT CSMC FROM JcxxCs WHERE CSBH = ''"_qs), u"无号"_qs);
}

// Delete first asks a question that counts the customer's sales documents ("1 张单据" for the one
// Xs_xsd row). Answering No keeps the customer.
TEST_F(PartnerScreenTest, DeletingACustomerNamesItsDocuments) {
    db().exec(u"DELETE FROM JcxxKh"_qs);
    db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('K1', '一号')"_qs);
    db().exec(u"INSERT INTO Xs_xsd (XSDH, KHBH) VALUES ('XS0000009', 'K1')"_qs);
    open(CustomerScreenSettings());
    modals.setAnswer(false);
    QTest::mouseClick(screen->bar()->button(B::Delete), Qt::LeftButton);
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].contains(u"1 张单据"_qs)) << questions()[0].toStdString();
    EXPECT_EQ(count(u"SELECT count(*) FROM JcxxKh"_qs), 1);
}

// Opened by its registered name as the dispatcher opens it, the customer screen follows the rights of the
// operator logged in: a clerk whose group may not add or delete customers can still edit them.
TEST_F(PartnerScreenTest, OpenedByNameTheScreenFollowsTheOperatorsRights) {
    // The group's rights row for 客户 loses add and delete, while edit and print stay as they were.
    logInWithRights(u"小李"_qs, u"店员"_qs, [](GroupRightsRow& row) {
        if (row.XTMC == u"客户"_qs) row.SecAdd = row.SecDel = 0;
    });
    QWidget* customers = openScreen(u"frmJcxxKS"_qs, u"客户"_qs);
    ASSERT_NE(customers, nullptr);
    // The bar is found by its object name, because the screen comes back only as a QWidget.
    auto* bar = control<RecordNavigatorBar>(customers, u"ASDConFrmB1"_qs);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->button(B::Add)->isEnabled());
    EXPECT_TRUE(bar->button(B::Edit)->isEnabled());
    EXPECT_FALSE(bar->button(B::Delete)->isEnabled());
    EXPECT_TRUE(bar->button(B::Print)->isEnabled());
}

// E1 has a NULL sex, a department, a leaving date and a salary of 2500. E2 has XB false and NULL
// elsewhere. The screen opens on E2.
class EmployeeScreenTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        db().exec(u"DELETE FROM JcxxZY"_qs);
        db().exec(
            u"INSERT INTO JcxxZY (GZBH, ZYXM, XB, BMMC, ZW, LKRQ, JBGZ) "
            u"VALUES ('E1', '李四', NULL, '门市部', '店员', ?, 2500), ('E2', '王五', ?, NULL, NULL, NULL, NULL)"_qs,
            {QDate(2024, 6, 30), false});
        screen = std::make_unique<EmployeeScreen>(session());
        screen->loadScreen();
        showActive(screen.get());
    }
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
    }
    // The default type is QLineEdit; other controls name their type.
    template <class T = QLineEdit>
    T* box(const QString& name) {
        return control<T>(screen->body(), name);
    }
    std::unique_ptr<EmployeeScreen> screen;
};

// A sex that is false or NULL shows Option1(1). On save, an emptied leaving date or department
// keeps the stored value, and "3000元" is stored as 3000.
TEST_F(EmployeeScreenTest, SexShowsWomanUnlessTrueAndEmptiedBoxesKeepTheStoredValues) {
    EXPECT_EQ(box(u"Text1"_qs)->text(), u"E2"_qs);
    EXPECT_TRUE(box<QRadioButton>(u"Option1(1)"_qs)->isChecked()) << "XB False shows 女";
    EXPECT_FALSE(box<QRadioButton>(u"Option1(0)"_qs)->isEnabled());
    screen->bar()->press(B::First);
    EXPECT_TRUE(box<QRadioButton>(u"Option1(1)"_qs)->isChecked()) << "XB Null shows 女 too";
    EXPECT_EQ(box<DateBox>(u"UC_date3"_qs)->date(), QDate(2024, 6, 30));
    EXPECT_EQ(box(u"Text11"_qs)->text(), u"2500"_qs);

    screen->bar()->press(B::Edit);
    box<DateBox>(u"UC_date3"_qs)->clear();
    box<LookupCombo>(u"ComBoXz1"_qs)->setComBoValue(QString());
    box<DateBox>(u"UC_date2"_qs)->setText(u"2020-03-01"_qs);
    box<QRadioButton>(u"Option1(0)"_qs)->setChecked(true);
    box(u"Text11"_qs)->setText(u"3000元"_qs);
    screen->bar()->press(B::Add);
    const Row r = *db().queryOne(u"SELECT * FROM JcxxZY WHERE GZBH = 'E1'"_qs);
    EXPECT_EQ(r.date(u"LKRQ"_qs), QDate(2024, 6, 30)) << "an emptied leaving date keeps the stored one";
    EXPECT_EQ(r.text(u"BMMC"_qs), u"门市部"_qs);
    EXPECT_EQ(r.date(u"GYRQ"_qs), QDate(2020, 3, 1));
    EXPECT_TRUE(r.flag(u"XB"_qs));
    EXPECT_DOUBLE_EQ(r.number(u"JBGZ"_qs), 3000);
}

// A new employee starts with blank boxes, no sex chosen and the ZY proposal as its number. Saving
// with Option1(0) stores XB true and a NULL leaving date, and the ZY proposal then moves on.
TEST_F(EmployeeScreenTest, ANewEmployeeStartsBlankAndTakesTheProposedNumber) {
    const QString proposal = PeekNumber(db(), u"ZY"_qs);
    screen->bar()->press(B::Add);
    EXPECT_EQ(box(u"Text1"_qs)->text(), proposal);
    EXPECT_EQ(box(u"Text2"_qs)->text(), QString());
    EXPECT_EQ(box<DateBox>(u"UC_date3"_qs)->text(), QString());
    EXPECT_FALSE(box<QRadioButton>(u"Option1(0)"_qs)->isChecked());
    EXPECT_FALSE(box<QRadioButton>(u"Option1(1)"_qs)->isChecked());
    EXPECT_TRUE(box<QRadioButton>(u"Option1(0)"_qs)->isEnabled());
    box(u"Text2"_qs)->setText(u"赵六"_qs);
    box<QRadioButton>(u"Option1(0)"_qs)->setChecked(true);
    screen->bar()->press(B::Add);
    const Row r = *db().queryOne(u"SELECT * FROM JcxxZY WHERE GZBH = ?"_qs, {proposal});
    EXPECT_EQ(r.text(u"ZYXM"_qs), u"赵六"_qs);
    EXPECT_TRUE(r.flag(u"XB"_qs));
    EXPECT_TRUE(r.isNull(u"LKRQ"_qs));
    EXPECT_NE(PeekNumber(db(), u"ZY"_qs), proposal);
}

}  // namespace
}  // namespace jinlv
