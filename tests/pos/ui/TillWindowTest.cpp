/*
 * Drives the till window with simulated keystrokes against a test database, then checks what it
 * shows, what it stores in the sale tables and where the receipt goes. SetUp seeds one article,
 * one salesperson and an accounting period for the current month, and loads the login context
 * last. The fixture helpers show and activate a window, type text followed by one key, and read
 * grid cells. Answers to modal dialogs are queued in modals before the keystroke that opens them.
 * Two tests open the till twice, because counter settings saved in one opening are meant to show
 * from the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "TestDatabase.h"
#include "output/ui/InstalledPrinters.h"
#include "pos/ReceiptPainter.h"
#include "pos/ui/CounterSettingsDialog.h"
#include "pos/ui/PaymentDisplay.h"
#include "pos/ui/TillKeyHelp.h"
#include "pos/ui/TillWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Database.h"
#include "store/Numbering.h"
#include "store/Session.h"
#include "ui/PrintDialogAnswers.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class TillWindowTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Article T01 with 99 in JG1; every sale below uses it, so the undiscounted totals are
        // multiples of 99.
        db().exec(
            u"INSERT INTO BOMPM (PartNumber, PartName, SPLB, JG1) VALUES ('T01', '衬衫', '上衣', 99)"_qs);
        // Salesperson 007, whose name the till shows after the keypad slash entry.
        db().exec(u"INSERT INTO JcxxZY (GZBH, ZYXM) VALUES ('007', '张三')"_qs);
        // The till sells today (the session's clock): the open period is this month.
        const QDate today = session().clock.today();
        // Points the current accounting period at the first day of today's month, with the month
        // number and the year as text. It runs before loadLoginContext so the period is already in
        // place when the context is loaded.
        db().exec(u"UPDATE SYSFZXX SET SYSDATE = ?, SYSVAL = ?, SYSTEXT = ? WHERE SYSID = ?"_qs,
                  {QDate(today.year(), today.month(), 1), today.month(), QString::number(today.year()),
                   u"当前会计期"_qs});
        loadLoginContext();
    }
    // Activating the window and flushing events lets focus and the first layout settle before any
    // key is sent.
    static void show(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // Sends the text and then one key, Return unless another is given, with optional modifiers
    // such as the keypad one that selects the keypad operators.
    void type(QWidget* w, const QString& text, int key = Qt::Key_Return,
              Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Typed text; Chinese text (which no key sends) goes in as an input method would put it.
        bool ascii = true;
        // Any character at or above 128 sends the whole text through insert; such text must
        // therefore be typed into a QLineEdit.
        for (QChar c : text) ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(w, text);
        else
            qobject_cast<QLineEdit*>(w)->insert(text);
        QTest::keyClick(w, Qt::Key(key), m);
    }
    // A cell with no item reads as an empty string.
    QString cell(QWidget* w, int row, int col) {
        auto* item = child<QTableWidget>(w, u"MSFlexGrid1"_qs)->item(row, col);
        return item ? item->text() : QString();
    }
};

TEST_F(TillWindowTest, AWholeSaleTypedFromTheKeyboardIsPaidCompletedAndPrinted) {
    // No printer is installed: the receipt goes to a PDF in the receipts folder.
    const ScopedPrinterList none({});
    TillWindow till(session());
    QTemporaryDir receipts;
    // With no printer installed this callback must never run; the receipt has to become a PDF
    // instead.
    till.printer = [](const ReceiptLayout&, const QString& printerName) {
        ADD_FAILURE() << "printed on " << printerName.toStdString();
        return Outcome::done();
    };
    // The subfolder does not exist inside the fresh temporary dir, so the PDF check below also
    // shows that the till creates it.
    till.receiptFolder = receipts.filePath(u"小票"_qs);
    show(till);
    auto* input = child<QLineEdit>(&till, u"Text_Sr"_qs);
    auto* colour = child<QLineEdit>(&till, u"Text2"_qs);
    auto* size = child<QLineEdit>(&till, u"Text3"_qs);
    // The number shown before anything is sold must match PeekNumber for the XS series. The stored
    // sale, the PDF name and the receipt barcode are checked against it later.
    const QString preview = child<QLabel>(&till, u"Label_Xsdh"_qs)->text();
    EXPECT_EQ(preview, PeekNumber(db(), u"XS"_qs));
    EXPECT_EQ(child<QLabel>(&till, u"Label_XSBZ"_qs)->text(), u"销售"_qs);

    // An unknown code is refused and cleared.
    type(input, u"NOPE"_qs);
    EXPECT_EQ(messages().value(0), u"无此商品编号，请重新录入"_qs);
    EXPECT_TRUE(input->text().isEmpty());

    // Twice T01 black M (size typed in lower case), then an unknown colour picked from the list.
    for (int i = 0; i < 2; ++i) {
        type(input, u"T01"_qs);
        EXPECT_TRUE(colour->hasFocus());
        type(colour, u"黑色"_qs);
        EXPECT_TRUE(size->hasFocus());
        type(size, u"m"_qs);
    }
    EXPECT_EQ(cell(&till, 0, 5), u"2"_qs);
    EXPECT_EQ(cell(&till, 0, 3), u"M"_qs);
    // A colour not in the list opens List2, where Return takes the first entry and hides the list.
    // A different colour makes a second row.
    type(input, u"T01"_qs);
    type(colour, u"紫"_qs);
    auto* colours = child<QListWidget>(&till, u"List2"_qs);
    EXPECT_TRUE(colours->isVisible());
    QTest::keyClick(colours, Qt::Key_Return);
    EXPECT_FALSE(colours->isVisible());
    type(size, u"L"_qs);
    EXPECT_EQ(child<QTableWidget>(&till, u"MSFlexGrid1"_qs)->rowCount(), 2);
    EXPECT_EQ(cell(&till, 1, 2), colours->item(0)->text());  // the first colour of the list

    // Quantity 3 on the last line, 85 % on it, salesperson 007.
    type(input, u"3"_qs, Qt::Key_Asterisk, Qt::KeypadModifier);
    type(input, u"85"_qs, Qt::Key_F9);
    EXPECT_EQ(cell(&till, 1, 8), u"252.00"_qs);
    type(input, u"007"_qs, Qt::Key_Slash, Qt::KeypadModifier);
    EXPECT_EQ(child<QLabel>(&till, u"Label_YYY"_qs)->text(), u"张三"_qs);
    EXPECT_EQ(child<QLabel>(&till, u"Label_ZJJE"_qs)->text(), u"450.00"_qs);  // 2 × 99 + 3 × 84
    // 495.00 is the undiscounted value, 5 × 99, and 45.00 is the discount, 495 − 450.
    EXPECT_EQ(child<QLabel>(&till, u"Label_XJJE"_qs)->text(), u"495.00"_qs);
    EXPECT_EQ(child<QLabel>(&till, u"Label_ZK"_qs)->text(), u"45.00"_qs);

    // Paid 500: the display shows 450 / 500 / 50; Enter completes.
    QString shownChange;
    // Queued before the keystroke, because the payment display is modal and opens inside the
    // following type call.
    modals.expect<PaymentDisplay>([&](PaymentDisplay* d) {
        shownChange = control<QLabel>(d, u"Label_ZL"_qs)->text();
        QTest::keyClick(d, Qt::Key_Return);
    });
    // Keypad + pays the typed amount: 500 − 450 leaves 50.00 change.
    type(input, u"500"_qs, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(shownChange, u"50.00"_qs);
    // Only the earlier refusal of the unknown code may have been shown; any message during payment
    // or printing fails here.
    EXPECT_EQ(messages().size(), 1) << messages().join(u" | "_qs).toStdString();

    const auto h = db().queryOne(u"SELECT XSDH, XSZT, JSHJ, GZBH FROM Xs_xsd"_qs);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->trimmed(u"XSDH"_qs), preview);
    // Status 1 and a total of 450 show the sale was completed at the discounted amount, with the
    // salesperson recorded.
    EXPECT_EQ(h->integer(u"XSZT"_qs), 1);
    EXPECT_DOUBLE_EQ(h->number(u"JSHJ"_qs), 450);
    EXPECT_EQ(h->trimmed(u"GZBH"_qs), u"007"_qs);
    // Two lines with quantities 2 and 3.
    EXPECT_EQ(db().scalar(u"SELECT SUM(SL) FROM Xs_xsdmx"_qs).toDouble(), 5);
    const QString printedTo = QDir(till.receiptFolder).filePath(preview + u".pdf"_qs);
    EXPECT_TRUE(test::IsPdfFile(printedTo));
    EXPECT_EQ(child<QLabel>(&till, u"StatusLine"_qs)->text(),
              u"小票已保存到："_qs + QDir::toNativeSeparators(printedTo));
    // Completion empties the grid and moves to a new number, while lastReceipt still carries the
    // finished sale's number as its barcode text.
    EXPECT_EQ(child<QTableWidget>(&till, u"MSFlexGrid1"_qs)->rowCount(), 0);
    EXPECT_NE(child<QLabel>(&till, u"Label_Xsdh"_qs)->text(), preview);
    EXPECT_EQ(till.lastReceipt().barcodeText, preview);
}

TEST_F(TillWindowTest, ReturnModeWithoutTheRightIsRefusedAndPaymentNeedsALine) {
    // Clears SecCX for the return register, so F11 must be refused and the till stays in sale
    // mode.
    db().exec(u"UPDATE FzUserQx SET SecCX = 0 WHERE XTMC = '零售退货'"_qs);
    TillWindow till(session());
    show(till);
    auto* input = child<QLineEdit>(&till, u"Text_Sr"_qs);
    QTest::keyClick(input, Qt::Key_F11);
    EXPECT_EQ(messages().value(0), u"用户无此权限"_qs);
    EXPECT_EQ(child<QLabel>(&till, u"Label_XSBZ"_qs)->text(), u"销售"_qs);
    // Paying 10 with no line on the grid is refused, and the input is cleared.
    type(input, u"10"_qs, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(messages().value(1), u"请先输入商品编号"_qs);
    EXPECT_TRUE(input->text().isEmpty());
}

TEST_F(TillWindowTest, ReturnModeTurnsTheReceiptRedAndStoresNegativeFigures) {
    TillWindow till(session());
    till.printer = [](const ReceiptLayout&, const QString&) { return Outcome::done(); };
    show(till);
    auto* input = child<QLineEdit>(&till, u"Text_Sr"_qs);
    // Unchecking ChkYS skips the colour field, so focus goes from the code straight to the size.
    child<QCheckBox>(&till, u"ChkYS"_qs)->setChecked(false);
    type(input, u"T01"_qs);
    EXPECT_TRUE(child<QLineEdit>(&till, u"Text3"_qs)->hasFocus());
    type(child<QLineEdit>(&till, u"Text3"_qs), u"M"_qs);
    // F11 after a line turns the till to returns, and the existing line turns red.
    QTest::keyClick(input, Qt::Key_F11);
    EXPECT_EQ(child<QLabel>(&till, u"Label_XSBZ"_qs)->text(), u"退货"_qs);
    EXPECT_EQ(child<QTableWidget>(&till, u"MSFlexGrid1"_qs)->item(0, 1)->foreground().color(),
              QColor(255, 0, 0));
    modals.expect<PaymentDisplay>([](PaymentDisplay* d) { QTest::keyClick(d, Qt::Key_Return); });
    // A return paid at 99 stores quantity −1 and amount −99, with an empty colour because none was
    // asked. Afterwards the till is back in sale mode.
    type(input, u"99"_qs, Qt::Key_Plus, Qt::KeypadModifier);
    const auto l = db().queryOne(u"SELECT SL, JE, SPYS FROM Xs_xsdmx"_qs);
    ASSERT_TRUE(l);
    EXPECT_DOUBLE_EQ(l->number(u"SL"_qs), -1);
    EXPECT_DOUBLE_EQ(l->number(u"JE"_qs), -99);
    EXPECT_EQ(l->text(u"SPYS"_qs), u""_qs);
    EXPECT_EQ(child<QLabel>(&till, u"Label_XSBZ"_qs)->text(), u"销售"_qs);
}

// The heading and paper size changed in the F2 dialog reach the till from its next opening, without a new
// login: the title it shows and the receipt it prints carry them.
TEST_F(TillWindowTest, SettingsChangedInTheF2DialogShowFromTheTillsNextOpening) {
    auto printedTexts = [](const ReceiptLayout& layout) {
        QStringList texts;
        for (const ReceiptText& t : layout.texts) texts << t.text;
        return texts;
    };
    // Sells one T01 in size M without colour and pays 99, queuing the payment display's answer
    // first; it is used on both openings.
    auto sellOne = [&](TillWindow& till) {
        till.printer = [](const ReceiptLayout&, const QString&) { return Outcome::done(); };
        auto* input = child<QLineEdit>(&till, u"Text_Sr"_qs);
        child<QCheckBox>(&till, u"ChkYS"_qs)->setChecked(false);
        type(input, u"T01"_qs);
        type(child<QLineEdit>(&till, u"Text3"_qs), u"M"_qs);
        modals.expect<PaymentDisplay>([](PaymentDisplay* d) { QTest::keyClick(d, Qt::Key_Return); });
        type(input, u"99"_qs, Qt::Key_Plus, Qt::KeypadModifier);
    };
    {
        TillWindow till(session());
        show(till);
        EXPECT_EQ(child<QLabel>(&till, u"Label_Title"_qs)->text(), u"锦履服装鞋业"_qs);
        // The F2 dialog sets the heading (Text7_0), a receipt text (Text7_4) and a paper width of
        // 80, then saves. The key help that opens after it is dismissed. Both answers are queued
        // before F2, and zero pending shows that both dialogs appeared.
        modals.expect<CounterSettingsDialog>([this](CounterSettingsDialog* d) {
            child<QLineEdit>(d, u"Text7_0"_qs)->setText(u"锦履 新街口店"_qs);
            child<QLineEdit>(d, u"Text7_4"_qs)->setText(u"新店开张"_qs);
            child<QLineEdit>(d, u"Text8"_qs)->setText(u"80"_qs);
            click(d, u"Command1"_qs);
        });
        modals.expect<TillKeyHelp>([](TillKeyHelp* help) { help->reject(); });
        QTest::keyClick(child<QLineEdit>(&till, u"Text_Sr"_qs), Qt::Key_F2);
        ASSERT_EQ(modals.pending(), 0);
        sellOne(till);
        // This opening keeps what it read when it opened.
        EXPECT_TRUE(printedTexts(till.lastReceipt()).contains(u"欢迎光临"_qs));
    }
    // A new window on the same session, with no new login, must show the new heading and print the
    // new text at 80 mm.
    TillWindow again(session());
    show(again);
    EXPECT_EQ(child<QLabel>(&again, u"Label_Title"_qs)->text(), u"锦履 新街口店"_qs);
    sellOne(again);
    const QStringList printed = printedTexts(again.lastReceipt());
    EXPECT_TRUE(printed.contains(u"新店开张"_qs)) << printed.join(u" | "_qs).toStdString();
    EXPECT_FALSE(printed.contains(u"欢迎光临"_qs));
    EXPECT_EQ(again.lastReceipt().widthMm, 80);
    // Each opening stored one sale.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd"_qs), 2);
}

// The printer chosen in the counter settings (F2) takes the receipts from the till's next opening: a printer
// by name, the default printer, or the PDF folder, which the status line names.
TEST_F(TillWindowTest, ReceiptsGoWhereTheCounterSettingsSay) {
    // Two printers are installed and the first is the default, so choosing the default printer
    // must print on it by name.
    const ScopedPrinterList installed({{u"前台"_qs, u"小票机"_qs}, u"前台"_qs});
    QTemporaryDir receipts;
    struct Case {
        QString chosen;
        QString printedOn;  // empty: a PDF in the receipts folder
    } cases[] = {{u"小票机"_qs, u"小票机"_qs}, {u"PDF 文件夹"_qs, QString()}, {u"默认打印机"_qs, u"前台"_qs}};
    // Each case saves its choice in one opening, which closes at the brace, then sells in a fresh
    // opening.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        {
            TillWindow till(session());
            show(till);
            modals.expect<CounterSettingsDialog>([&](CounterSettingsDialog* d) {
                auto* printer = child<QComboBox>(d, u"CboPrinter"_qs);
                ASSERT_GE(printer->findText(c.chosen), 0);
                printer->setCurrentIndex(printer->findText(c.chosen));
                click(d, u"Command1"_qs);
            });
            modals.expect<TillKeyHelp>([](TillKeyHelp* help) { help->reject(); });
            QTest::keyClick(child<QLineEdit>(&till, u"Text_Sr"_qs), Qt::Key_F2);
            ASSERT_EQ(modals.pending(), 0);
        }
        TillWindow till(session());
        till.receiptFolder = receipts.path();
        QStringList printedOn;
        // Collects each printer name the till prints on; it stays empty when the receipt goes to
        // PDF.
        till.printer = [&](const ReceiptLayout&, const QString& name) {
            printedOn << name;
            return Outcome::done();
        };
        show(till);
        const QString number = child<QLabel>(&till, u"Label_Xsdh"_qs)->text();
        auto* input = child<QLineEdit>(&till, u"Text_Sr"_qs);
        child<QCheckBox>(&till, u"ChkYS"_qs)->setChecked(false);
        type(input, u"T01"_qs);
        type(child<QLineEdit>(&till, u"Text3"_qs), u"M"_qs);
        modals.expect<PaymentDisplay>([](PaymentDisplay* d) { QTest::keyClick(d, Qt::Key_Return); });
        type(input, u"99"_qs, Qt::Key_Plus, Qt::KeypadModifier);
        ASSERT_EQ(modals.pending(), 0);
        const QString pdf = QDir(receipts.path()).filePath(number + u".pdf"_qs);
        const QString status = child<QLabel>(&till, u"StatusLine"_qs)->text();
        // An empty expected name means a PDF named after the sale number, announced in the status
        // line. Otherwise the named printer alone is used and no PDF is written.
        if (c.printedOn.isEmpty()) {
            EXPECT_TRUE(printedOn.isEmpty());
            EXPECT_TRUE(test::IsPdfFile(pdf));
            EXPECT_EQ(status, u"小票已保存到："_qs + QDir::toNativeSeparators(pdf));
        } else {
            EXPECT_EQ(printedOn, QStringList{c.printedOn});
            EXPECT_FALSE(QFile::exists(pdf));
            EXPECT_EQ(status, u"小票已打印："_qs + c.printedOn);
        }
    }
}

}  // namespace
}  // namespace jinlv
