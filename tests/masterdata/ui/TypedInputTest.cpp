// What the operator types on the master record screens: where the keyboard goes after 添加 and 修改, and
// that nothing typed is dropped or changed without a word.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "masterdata/ui/DateBox.h"
#include "masterdata/ui/EmployeeScreen.h"
#include "masterdata/ui/GoodsScreen.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using B = RecordNavigator;

class TypedInputTest : public test::ScreenTest {
protected:
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
    }
    template <class S>
    void open() {
        screen = std::make_unique<S>(session());
        static_cast<S*>(screen.get())->loadScreen();
        showActive(screen.get());
    }
    RecordNavigatorBar* bar() const { return screen->findChild<RecordNavigatorBar*>(); }
    QPushButton* button(int index) const {
        return control<QPushButton>(screen, u"Command1(%1)"_qs.arg(index));
    }
    template <class T = QLineEdit>
    T* box(const QString& name) const {
        return control<T>(screen, name);
    }
    // Presses a bar button as the operator does with the mouse: the button takes the focus first.
    void click(int index) {
        QApplication::setActiveWindow(screen.get());
        QTest::mouseClick(button(index), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Alt+key with the focus where it is, as a save from the keyboard.
    void altKey(Qt::Key key, int before) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : screen.get(), key, Qt::AltModifier);
        // The button's accelerator clicks it a moment later.
        for (int i = 0; i < 50 && bar()->navigator().mode() == RecordNavigator::Mode::Adding &&
                        count(u"SELECT count(*) FROM BOMPM"_qs) == before;
             ++i)
            QTest::qWait(10);
    }

    std::unique_ptr<QWidget> screen;
};

// After 添加 and 修改 (pressed with the mouse, which gives the bar's button the focus first) the keyboard is
// in the first box the operator can type into; the style number is typed only for a new style.
TEST_F(TypedInputTest, AfterAddAndEditTheKeyboardIsInTheFirstOpenBox) {
    db().exec(
        u"INSERT INTO BOMPM (PartNumber, PartName, SPLB, SPYS) VALUES ('A100', '旧款', '(全部)', '全部')"_qs);
    open<GoodsScreen>();
    EXPECT_TRUE(box(u"Text1"_qs)->isReadOnly());
    click(B::Add);
    EXPECT_FALSE(box(u"Text1"_qs)->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), box(u"Text1"_qs)) << "a new style starts with its number";
    click(B::Edit);  // 取消
    click(B::Edit);  // 修改
    EXPECT_TRUE(box(u"Text1"_qs)->isReadOnly()) << "an edit never changes the style number";
    EXPECT_EQ(QApplication::focusWidget(), box(u"Text7"_qs)) << "so the name comes first";
    click(B::Edit);  // 取消
    EXPECT_TRUE(box(u"Text1"_qs)->isReadOnly());

    open<EmployeeScreen>();
    click(B::Add);
    EXPECT_EQ(QApplication::focusWidget(), box(u"Text1"_qs));
}

// Each case types one value into a new style or employee and saves: a value that cannot be read is told and
// stays in its box with the screen still adding; an amount with letters is stored as its leading number only
// after Yes.
TEST_F(TypedInputTest, BadInputIsToldAndKeptAsTyped) {
    const struct {
        bool goods;
        const char16_t* box;
        const char16_t* typed;
        bool answer;
        bool told;  // a question or a message
        bool saved;
        const char16_t* column;  // what the stored row holds when saved
        const char16_t* stored;
    } cases[] = {
        {true, u"Text11", u"1280abc", false, true, false, nullptr, nullptr},
        {true, u"Text11", u"1280abc", true, true, true, u"JG1", u"1280"},
        {true, u"Text12", u"abc", false, true, false, nullptr, nullptr},
        {true, u"Text11", u"1280.5", false, false, true, u"JG1", u"1280.5"},
        {false, u"UC_date1", u"2024/13/45", true, true, false, nullptr, nullptr},
        {false, u"UC_date2", u"2023/02/29", true, true, false, nullptr, nullptr},
        {false, u"Text11", u"3000元", true, true, true, u"JBGZ", u"3000"},
        {false, u"UC_date1", u"1990/5/6", true, false, true, u"CSRQ", u"1990-05-06"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        if (c.goods)
            open<GoodsScreen>();
        else
            open<EmployeeScreen>();
        const QString table = c.goods ? u"BOMPM"_qs : u"JcxxZY"_qs;
        const QString key = c.goods ? u"PartNumber"_qs : u"GZBH"_qs;
        const int rowsBefore = count(u"SELECT count(*) FROM "_qs + table);
        modals.clearTold();
        modals.setAnswer(c.answer);
        click(B::Add);
        const QString number = u"T%1"_qs.arg(++n);
        box(u"Text1"_qs)->setText(number);
        QLineEdit* typedBox = box(QString::fromUtf16(c.box));
        typedBox->setText(typed);
        click(B::Add);  // 保存
        EXPECT_EQ(messages().size() + questions().size(), c.told ? 1 : 0)
            << (messages() + questions()).join(u" | "_qs).toStdString();
        EXPECT_EQ(count(u"SELECT count(*) FROM "_qs + table), rowsBefore + (c.saved ? 1 : 0));
        if (c.saved) {
            const QString stored = db().scalar(u"SELECT "_qs + QString::fromUtf16(c.column) + u" FROM "_qs +
                                                   table + u" WHERE "_qs + key + u" = ?"_qs,
                                               {number})
                                       .toString();
            EXPECT_TRUE(stored.startsWith(QString::fromUtf16(c.stored))) << stored.toStdString();
            continue;
        }
        EXPECT_EQ(bar()->navigator().mode(), RecordNavigator::Mode::Adding) << "the screen is still adding";
        EXPECT_EQ(typedBox->text(), typed) << "the box keeps what was typed";
        EXPECT_EQ(QApplication::focusWidget(), typedBox) << "and has the keyboard";
    }
}

TEST_F(TypedInputTest, TheRemarksLimitHoldsForASaveFromTheKeyboard) {
    open<GoodsScreen>();
    click(B::Add);
    box(u"Text1"_qs)->setText(u"R1"_qs);
    auto* remarks = box<QPlainTextEdit>(u"Text10"_qs);
    remarks->setFocus();
    QTest::keyClicks(remarks, QString(40, u'x'));
    ASSERT_EQ(QApplication::focusWidget(), remarks);
    altKey(Qt::Key_S, count(u"SELECT count(*) FROM BOMPM"_qs));
    EXPECT_EQ(text(u"SELECT PartSM FROM BOMPM WHERE PartNumber = 'R1'"_qs), QString(25, u'x'));
}

}  // namespace
}  // namespace jinlv
