/*
 * Tests of the customer, supplier, goods and employee pickers, the lookup combos and the employee
 * list. Each widget sits in a Host window that gives a second box to move the focus to, since
 * lookups run when the focus leaves. Modal query lists are intercepted with modals.expect
 * callbacks, which choose a row, confirm or reject. PickerTest seeds two customers and one
 * employee on top of the test database.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "docframe/ui/EllipsisButton.h"
#include "docframe/ui/RecordQueryList.h"
#include "masterdata/ui/CustomerPicker.h"
#include "masterdata/ui/EmployeeList.h"
#include "masterdata/ui/EmployeePicker.h"
#include "masterdata/ui/GoodsPicker.h"
#include "masterdata/ui/GridLookupCombo.h"
#include "masterdata/ui/LookupCombo.h"
#include "masterdata/ui/SupplierPicker.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

// A host window with the widget under test and a second box to move the focus to.
struct Host {
    // The widget is reparented to the window, so pickers made with new are destroyed with the
    // Host. The window is made active so that setFocus delivers focus events.
    explicit Host(QWidget* w) {
        auto* layout = new QVBoxLayout(&window);
        w->setParent(&window);
        layout->addWidget(w);
        other = new QLineEdit(&window);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Reactivates the window before focusing, because a modal list shown in between may have taken
    // the activation. processEvents delivers the focus-in before the test reads the box.
    void focus(QWidget* w) {
        QApplication::setActiveWindow(&window);
        w->setFocus();
        QApplication::processEvents();
    }
    // Moving the focus to the spare box fires the widget's leave handling, such as a code lookup
    // or a combo add question.
    void leave() {
        QApplication::setActiveWindow(&window);
        other->setFocus();
        QApplication::processEvents();
    }
    QWidget window;
    QLineEdit* other;
};

class PickerTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // K02 is inserted before K01, so row positions in the query list follow code order, not
        // insertion order.
        db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('K02', '二号客户'), ('K01', '一号客户')"_qs);
        db().exec(u"INSERT INTO JcxxZY (GZBH, ZYXM, BMMC) VALUES ('E1', '张三', '门市部')"_qs);
    }
};

// A picker is locked by default, with a read-only box; pick then shows no window. Unlocked, its
// button opens the customer query in ChooseOne mode. Choosing row 1 sets UCKH to K01, fills Rs_Frm
// with that row and emits ShowKH once.
TEST_F(PickerTest, LockedCustomerPickerIgnoresItsButtonAndUnlockedOneOpensTheCustomerQuery) {
    auto* picker = new CustomerPicker(db());
    Host host(picker);
    QSignalSpy shown(picker, &CustomerPicker::ShowKH);
    EXPECT_TRUE(picker->UClook());
    EXPECT_TRUE(picker->textBox()->isReadOnly());
    EXPECT_EQ(picker->pickButton()->toolTip(), u"单击选择客户"_qs);
    picker->pick();
    EXPECT_EQ(modals.modalWindowsShown(), 0);

    picker->setUClook(false);
    QString cxmc;
    // Starts at MarkRecords, so the check below proves that the list was switched to ChooseOne.
    auto mode = RecordQueryList::Mode::MarkRecords;
    modals.expect<RecordQueryList>([&](RecordQueryList* l) {
        cxmc = l->CXMC;
        mode = l->mode;
        l->chooseRow(1);  // rows in code order: 001, K01, K02
    });
    QTest::mouseClick(picker->pickButton(), Qt::LeftButton);
    EXPECT_EQ(cxmc, u"客户信息查询"_qs);
    EXPECT_EQ(mode, RecordQueryList::Mode::ChooseOne);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(picker->UCKH(), u"K01"_qs);
    EXPECT_EQ(picker->Rs_Frm().text(u"KHMC"_qs), u"一号客户"_qs);
}

// Leaving the box looks up whatever code it holds. A found code emits ShowKH and fills Rs_Frm. An
// unknown code clears UCKH and Rs_Frm, shows a message and emits nothing.
TEST_F(PickerTest, LeavingTheBoxLooksTheTypedCodeUp) {
    auto* picker = new CustomerPicker(db());
    picker->setUClook(false);
    Host host(picker);
    QSignalSpy shown(picker, &CustomerPicker::ShowKH);
    modals.clearTold();
    picker->textBox()->setFocus();
    QTest::keyClicks(picker->textBox(), u"K02"_qs);
    host.leave();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(picker->Rs_Frm().text(u"KHMC"_qs), u"二号客户"_qs);
    EXPECT_EQ(picker->UCKH(), u"K02"_qs);

    picker->textBox()->setFocus();
    picker->textBox()->selectAll();
    QTest::keyClicks(picker->textBox(), u"K99"_qs);
    host.leave();
    EXPECT_EQ(picker->UCKH(), QString());
    EXPECT_EQ(messages(), QStringList{u"客户编号尚未记录 ,请在客户档案中添加此客户"_qs});
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(picker->Rs_Frm().has(u"KHMC"_qs)) << "the customer found before is gone with the code";

    // Leaving the box with a code in it looks it up again, changed or not.
    picker->textBox()->setFocus();
    QTest::keyClicks(picker->textBox(), u"K01"_qs);
    host.leave();
    EXPECT_EQ(shown.count(), 2);
    // The code K01 is left unchanged, yet leaving again still emits ShowKH, taking the count from
    // 2 to 3.
    picker->textBox()->setFocus();
    host.leave();
    EXPECT_EQ(shown.count(), 3);
    EXPECT_EQ(picker->Rs_Frm().text(u"KHMC"_qs), u"一号客户"_qs);
    picker->textBox()->clear();
    host.leave();
    EXPECT_EQ(shown.count(), 3) << "an empty box is not looked up";
}

// The supplier picker starts locked and the goods picker starts unlocked. Confirming the goods
// query sets UCSP and Rs_Frm from the chosen row. Locking a picker disables its button. A rejected
// supplier query leaves UCKS empty.
TEST_F(PickerTest, SupplierAndGoodsPickersOpenTheirOwnQueries) {
    db().exec(u"INSERT INTO BOMPM (PartNumber, PartName) VALUES ('A1', '男鞋')"_qs);
    auto* supplier = new SupplierPicker(db());
    auto* goods = new GoodsPicker(db());
    Host host(supplier);
    // Parented without the layout, so the window still owns and destroys it.
    goods->setParent(&host.window);
    EXPECT_TRUE(supplier->UClook());
    EXPECT_FALSE(goods->UClook());
    EXPECT_FALSE(goods->UcTextLook());
    EXPECT_EQ(supplier->pickButton()->toolTip(), u"单击选择厂商"_qs);
    EXPECT_EQ(goods->pickButton()->toolTip(), u"单击选择货品"_qs);
    QString cxmc;
    modals.expect<RecordQueryList>([&](RecordQueryList* l) {
        cxmc = l->CXMC;
        l->confirm();
    });
    QSignalSpy shown(goods, &GoodsPicker::ShowSP);
    goods->pick();
    EXPECT_EQ(cxmc, u"存货目录查询"_qs);
    EXPECT_EQ(goods->UCSP(), u"A1"_qs);
    EXPECT_EQ(goods->Rs_Frm().text(u"PartName"_qs), u"男鞋"_qs);
    EXPECT_EQ(shown.count(), 1);
    goods->setUClook(true);
    EXPECT_FALSE(goods->pickButton()->isEnabled());

    supplier->setUClook(false);
    modals.expect<RecordQueryList>([&](RecordQueryList* l) {
        cxmc = l->CXMC;
        l->reject();
    });
    supplier->pick();
    EXPECT_EQ(cxmc, u"厂商信息查询"_qs);
    EXPECT_EQ(supplier->UCKS(), QString());  // nothing chosen: unchanged
}

// The employee picker keeps the code in UCBH but shows the name while the box is not focused, and
// the code again on focus. A rejected list changes nothing. An unknown code clears code, name and
// box, and shows a message.
TEST_F(PickerTest, EmployeePickerShowsTheNameAndKeepsTheCode) {
    auto* picker = new EmployeePicker(db());
    picker->setUClook(false);
    Host host(picker);
    QSignalSpy shown(picker, &EmployeePicker::Show);
    modals.expect<EmployeeList>([](EmployeeList* l) {
        EXPECT_EQ(l->windowTitle(), u"职员列表"_qs);
        l->chooseRow(0);
    });
    picker->pick();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(picker->UCBH(), u"E1"_qs);
    EXPECT_EQ(picker->UCMC(), u"张三"_qs);
    EXPECT_EQ(picker->UCBM(), u"门市部"_qs);
    EXPECT_EQ(picker->textBox()->text(), u"E1"_qs);

    // A list closed without a choice changes nothing.
    modals.expect<EmployeeList>([](EmployeeList* l) { l->reject(); });
    picker->pick();
    EXPECT_EQ(picker->UCBH(), u"E1"_qs);
    EXPECT_EQ(shown.count(), 1);

    modals.clearTold();
    host.leave();
    EXPECT_EQ(picker->textBox()->text(), u"张三"_qs);
    host.focus(picker->textBox());
    EXPECT_EQ(picker->textBox()->text(), u"E1"_qs);
    // Left unchanged, the code is looked up again all the same.
    const int before = int(shown.count());
    host.leave();
    EXPECT_EQ(shown.count(), before + 1);
    EXPECT_EQ(picker->textBox()->text(), u"张三"_qs);
    host.focus(picker->textBox());
    picker->textBox()->selectAll();
    QTest::keyClicks(picker->textBox(), u"E9"_qs);
    host.leave();
    EXPECT_EQ(messages(), QStringList{u"职员编号尚未记录 ,请在职员档案中添加"_qs});
    EXPECT_EQ(picker->UCBH(), QString());
    EXPECT_EQ(picker->UCMC(), QString());
    EXPECT_EQ(picker->textBox()->text(), QString());
}

// An empty table still leaves one row in the grid, but choosing it gives no chosen row.
TEST_F(PickerTest, EmptyEmployeeListOffersNoChoice) {
    db().exec(u"DELETE FROM JcxxZY"_qs);
    EmployeeList list(db());
    EXPECT_EQ(list.grid()->rowCount(), 1);
    list.chooseRow(0);
    EXPECT_FALSE(list.chosenRow());
}

// The list reads FZJLDW when IniComBo runs, so it shows only the row inserted after LookupList was
// set. A new value is added only after Yes to the add question, and Delete removes the selected
// value only after its question.
TEST_F(PickerTest, LookupComboAddsAndDeletesOnlyAfterTheQuestion) {
    auto* combo = new LookupCombo;
    Host host(combo);
    combo->ComBoRs = LookupList(db(), u"FZJLDW"_qs, u"JLDW"_qs);
    db().exec(u"DELETE FROM FZJLDW"_qs);
    db().exec(u"INSERT INTO FZJLDW (JLDW) VALUES ('双')"_qs);
    combo->IniComBo();
    EXPECT_EQ(combo->entries(), QStringList{u"双"_qs});
    EXPECT_EQ(combo->combo()->toolTip(), u"新记录直接输入，Delete键可删除"_qs);
    auto units = [&] { return db().scalar(u"SELECT COUNT(*) FROM FZJLDW"_qs).toInt(); };

    modals.setAnswer(false);
    host.focus(combo->combo());
    combo->combo()->lineEdit()->insert(u"件"_qs);  // as typed through an input method
    host.leave();
    EXPECT_EQ(questions(), QStringList{u"是否添加新记录"_qs});
    EXPECT_EQ(units(), 1);
    EXPECT_EQ(combo->ComBoValue(), u"件"_qs);  // Cancel keeps the typed text

    modals.setAnswer(true);
    // The box still holds 件 from the answer No, so leaving again asks again; this time the answer
    // is Yes and the row is added.
    host.focus(combo->combo());
    host.leave();
    EXPECT_EQ(units(), 2);
    EXPECT_EQ(combo->entries(), (QStringList{u"双"_qs, u"件"_qs}));

    modals.clearTold();
    host.focus(combo->combo());
    combo->setComBoValue(u"双"_qs);
    QTest::keyClick(combo->combo(), Qt::Key_Delete);
    EXPECT_EQ(questions(), QStringList{u"是否删除记录"_qs});
    EXPECT_EQ(units(), 1);
    EXPECT_EQ(combo->entries(), QStringList{u"件"_qs});
}

// The combo stays disabled until PComBoEdit(true). A new value is cut to fieldSize on Return, so
// "Carton2" becomes and is stored as "Cart". Return, Ctrl+D and Ctrl+Left each emit their own
// signal once.
TEST_F(PickerTest, GridComboCutsANewValueToTheFieldSizeAndReportsItsKeys) {
    auto* combo = new GridLookupCombo;
    Host host(combo);
    EXPECT_FALSE(combo->combo()->isEnabled());
    combo->PComBoEdit(true);
    // The size is set before anything is typed, because the cut happens when Return enters the
    // value.
    combo->fieldSize = 4;
    db().exec(u"DELETE FROM FZFHFS"_qs);
    combo->ComBoRs = LookupList(db(), u"FZFHFS"_qs, u"FHFS"_qs);
    combo->IniComBo();
    QSignalSpy enter(combo, &GridLookupCombo::EnterPressed);
    QSignalSpy ctrlD(combo, &GridLookupCombo::CtrlDPressed);
    QSignalSpy ctrlLeft(combo, &GridLookupCombo::CtrlLeftPressed);
    host.focus(combo->combo());
    QTest::keyClicks(combo->combo(), u"Carton2"_qs);
    QTest::keyClick(combo->combo(), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(combo->ComBoValue(), u"Cart"_qs);
    EXPECT_EQ(db().scalar(u"SELECT FHFS FROM FZFHFS"_qs).toString(), u"Cart"_qs);
    QTest::keyClick(combo->combo(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(combo->combo(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(ctrlD.count(), 1);
    EXPECT_EQ(ctrlLeft.count(), 1);
}

}  // namespace
}  // namespace jinlv
