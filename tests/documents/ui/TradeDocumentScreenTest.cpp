/*
 * Drives the goods document screen for sales and purchase returns: typing a size-matrix row,
 * saving, editing, approving with posting to stock, unapproving, printing, deleting, and an
 * approval made on a second connection. SetUp seeds goods A100, loads the session's size groups
 * and sets an open accounting period; open then builds the screen for one kind. Rows are typed
 * through the grid's SizeMatrix, each setCell followed by enterGoods or leaveCell with the cell's
 * old text. A save is a second press of Add. Results are read from the database, the screen's
 * messages and its labels.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>

#include "FileChecks.h"
#include "docframe/SizeMatrixColumns.h"
#include "docframe/ui/SizeMatrixGrid.h"
#include "documents/ui/DocumentListToolBar.h"
#include "documents/ui/TradeDocumentScreen.h"
#include "masterdata/ui/CustomerPicker.h"
#include "output/ui/InstalledPrinters.h"
#include "output/ui/TemplatePreviewDialog.h"
#include "posting/ApprovalService.h"
#include "settings/ui/DocumentParametersDialog.h"
#include "settings/ui/GridColumnsDialog.h"
#include "store/SizeGroupTables.h"
#include "ui/PrintDialogAnswers.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using B = RecordNavigator;
namespace Col = MatrixColumn;

class TradeDocumentScreenTest : public test::ScreenTest {
protected:
    // LoadSizeGroups runs after the goods insert and before any screen opens. The period set here
    // is what approval checks the invoice date against.
    void SetUp() override {
        ScreenTest::SetUp();
        db().exec(
            u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB, SPYS, JG1) "
            u"VALUES ('A100', '衬衫', '件', '上衣', '基本色', 100)"_qs);
        session().sizeGroups.LoadSizeGroups(db());
        LoginContext& c = session().context;
        c.PeriodStart = QDate(2026, 12, 1);
        c.PeriodEnd = QDate(2026, 12, 31);
        c.PeriodMonth = 12;
    }
    void open(DocumentKind kind) {
        screen = std::make_unique<TradeDocumentScreen>(session(), TradeSetupFor(kind));
        screen->resize(1200, 700);
        screen->loadScreen();
        showActive(screen.get());
    }
    void TearDown() override {
        screen.reset();
        ScreenTest::TearDown();
    }
    // Maps a size name to its grid column through the size's slot in the all-sizes category, so
    // the tests depend on no fixed slot numbers.
    int sizeColumn(const QString& size) const {
        return SizeColumnOfSlot(session().sizeGroups.SizeSlotOf(size, SizeGroupTables::kAllSizesCategory));
    }
    // Types a row of goods A100 in colour 红 with a quantity in each size named.
    void typeRow(int r, const QList<std::pair<QString, QString>>& quantities) {
        SizeMatrix& m = screen->grid()->matrix();
        // Each change is made after reading the cell's previous text, because enterGoods and
        // leaveCell are handed that old text along with the row and column.
        const QString before = m.cell(r, Col::Code);
        m.setCell(r, Col::Code, u"A100"_qs);
        // The code is set first; enterGoods then receives the code the cell held before.
        m.enterGoods(r, before);
        m.setCell(r, Col::Colour, u"红"_qs);
        for (const auto& [size, q] : quantities) {
            const int c = sizeColumn(size);
            const QString old = m.cell(r, c);
            m.setCell(r, c, q);
            m.leaveCell(r, c, old);
        }
    }
    void command(const QString& key) { screen->toolBar()->action(key)->trigger(); }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(screen, name); }

    std::unique_ptr<TradeDocumentScreen> screen;
};

// Takes one sale from typing to unapproval. The first save is refused for the missing customer.
// The second save stores the header with the reference cut to 15 characters and XSLB 0, plus one
// detail line per size typed: S 2 and M 3 give two lines and a total of 5.0000 in Panel8.
TEST_F(TradeDocumentScreenTest, ASaleIsTypedSavedEditedApprovedAndUnapproved) {
    open(DocumentKind::Sale);
    EXPECT_EQ(screen->objectName(), u"frmXs_xsd"_qs);
    EXPECT_EQ(screen->findChild<QLabel*>(u"UCGraphview1"_qs)->text(), u"销售出货单"_qs);

    screen->bar()->press(B::Add);
    typeRow(0, {{u"S"_qs, u"2"_qs}, {u"M"_qs, u"3"_qs}});
    screen->bar()->press(B::Add);  // save without a customer
    EXPECT_EQ(messages().value(0), u"客户编号不能为空"_qs);
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Adding);

    control<CustomerPicker>(screen, u"UC_KH1"_qs)->setUCKH(u"001"_qs);
    box(u"Text7"_qs)->setText(u"12345678901234567890"_qs);
    screen->bar()->press(B::Add);
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
    const QString number = text(u"SELECT XSDH FROM Xs_xsd"_qs);
    EXPECT_TRUE(number.startsWith(u"XS"_qs));
    EXPECT_EQ(text(u"SELECT FPHM FROM Xs_xsd"_qs), u"123456789012345"_qs);
    // count here reads the single XSLB value, which must be 0 for a sale.
    EXPECT_EQ(count(u"SELECT XSLB FROM Xs_xsd"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx WHERE XSDH = ?"_qs, {number}), 2);
    EXPECT_EQ(screen->statusBar()->findChild<QLabel*>(u"Panel8"_qs)->text(), u"5.0000"_qs);

    // Edited: the lines are replaced whole, nothing is left under another number.
    screen->bar()->press(B::Edit);
    // Clearing S and leaving the cell with its old text 2 drops that size, so only the M line
    // remains after the save.
    screen->grid()->matrix().setCell(0, sizeColumn(u"S"_qs), QString());
    screen->grid()->matrix().leaveCell(0, sizeColumn(u"S"_qs), u"2"_qs);
    screen->bar()->press(B::Add);  // save
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx"_qs), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx WHERE XSDH = ?"_qs, {number}), 1);

    // Outside the open period the approval is refused and nothing is posted.
    db().exec(u"UPDATE Xs_xsd SET KPRQ = '2026-11-30'"_qs);
    command(u"SH"_qs);
    EXPECT_TRUE(messages().last().startsWith(u"开票日期不在当前的会计期间内"_qs))
        << messages().last().toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Kc_Kczz"_qs), 0);

    db().exec(u"UPDATE Xs_xsd SET KPRQ = '2026-12-10'"_qs);
    // Inside the period, approval sets XSZT to 1, records SHRY, posts the M quantity 3 to LCSL in
    // Kc_Kczz and takes the sale out of the unapproved list.
    command(u"SH"_qs);
    EXPECT_EQ(count(u"SELECT XSZT FROM Xs_xsd"_qs), 1);
    EXPECT_EQ(text(u"SELECT SHRY FROM Xs_xsd"_qs), u"System"_qs);
    EXPECT_EQ(db().scalar(u"SELECT LCSL FROM Kc_Kczz WHERE SPBH = 'A100' AND SPGG = 'M'"_qs).toDouble(), 3);
    EXPECT_EQ(screen->navigator().positionTest(), B::Position::Empty);

    // The approved list changes the title label and disables Edit. TD then returns XSZT to 0,
    // takes the 3 back out of LCSL and leaves no FzCw_Pzk rows.
    command(u"YHDJ"_qs);
    EXPECT_EQ(screen->findChild<QLabel*>(u"UCGraphview1"_qs)->text(), u"销售单"_qs);
    EXPECT_FALSE(screen->navigator().isEnabled(B::Edit));
    command(u"TD"_qs);
    EXPECT_EQ(count(u"SELECT XSZT FROM Xs_xsd"_qs), 0);
    EXPECT_EQ(db().scalar(u"SELECT LCSL FROM Kc_Kczz WHERE SPBH = 'A100' AND SPGG = 'M'"_qs).toDouble(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM FzCw_Pzk"_qs), 0);
}

// The number is the counter's only once the sale is stored: a refused save takes none; a delete takes the
// sale with its lines.
// With no printer installed, "打印" on a saved sale still prints it: to a PDF file through the sale's
// template, or in the preview.
TEST_F(TradeDocumentScreenTest, PrintingASaleWithoutAPrinterWritesItsPdfOrPreviewsIt) {
    // Installs an empty printer list for this test's scope, so Print has no printer to send to.
    const ScopedPrinterList none({});
    open(DocumentKind::Sale);
    screen->bar()->press(B::Add);
    typeRow(0, {{u"S"_qs, u"2"_qs}, {u"M"_qs, u"3"_qs}});
    control<CustomerPicker>(screen, u"UC_KH1"_qs)->setUCKH(u"001"_qs);
    screen->bar()->press(B::Add);
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
    const QString number = text(u"SELECT XSDH FROM Xs_xsd"_qs).trimmed();
    modals.clearTold();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"sale.pdf"_qs);
    // The first Print answers its dialogs so as to write the PDF, and the file must contain the
    // sale's number and the goods code.
    test::ExpectPrintToPdf(modals, pdf);
    screen->bar()->press(B::Print);
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(messages(), QStringList{u"已保存到："_qs + QDir::toNativeSeparators(pdf)});
    EXPECT_TRUE(test::IsPdfFile(pdf));
    const QString printed = test::PdfText(pdf);
    for (const QString& shown : {number, u"A100"_qs})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();

    int previewPages = 0;
    // The second Print chooses preview. The preview's page count is read before it is closed
    // through its Exit action, and a one-line sale must fit on one page.
    test::ExpectPrintPreview(modals);
    modals.expect<TemplatePreviewDialog>([&](TemplatePreviewDialog* d) {
        previewPages = d->pageCount();
        control<QAction>(d, u"Exit"_qs)->trigger();
    });
    screen->bar()->press(B::Print);
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(previewPages, 1);
}

// While adding, the number shown in UCGraphview1DH is only a proposal. A refused save keeps the
// same proposal and stores no lines; the successful save stores the sale under exactly that number
// and moves the counter on. Delete then removes the header and its lines.
TEST_F(TradeDocumentScreenTest, ARefusedSaveTakesNoNumberAndADeleteTakesTheLines) {
    open(DocumentKind::Sale);
    screen->bar()->press(B::Add);
    const QString proposed = screen->navigator().nextNumber();
    EXPECT_EQ(screen->findChild<QLabel*>(u"UCGraphview1DH"_qs)->text(), u"№:"_qs + proposed);
    typeRow(0, {{u"S"_qs, u"2"_qs}});
    screen->bar()->press(B::Add);  // refused: no customer
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Adding);
    EXPECT_EQ(screen->navigator().nextNumber(), proposed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx"_qs), 0);

    control<CustomerPicker>(screen, u"UC_KH1"_qs)->setUCKH(u"001"_qs);
    screen->bar()->press(B::Add);
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
    EXPECT_EQ(text(u"SELECT XSDH FROM Xs_xsd"_qs), proposed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx WHERE XSDH = ?"_qs, {proposed}), 1);
    EXPECT_NE(screen->navigator().nextNumber(), proposed);

    screen->bar()->press(B::Delete);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsd"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Xs_xsdmx"_qs), 0);
}

// A purchase return writes JHLB 1 and a number beginning JT into Cg_Jhd, with its line in
// Cg_Jhdmx. The supplier code is typed straight into the picker's text box.
TEST_F(TradeDocumentScreenTest, APurchaseReturnIsStoredAsAReturnAndListedOnlyThere) {
    db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('S01', '广州鞋业')"_qs);
    open(DocumentKind::PurchaseReturn);
    EXPECT_EQ(screen->objectName(), u"FrmCg_Thd"_qs);
    screen->bar()->press(B::Add);
    typeRow(0, {{u"L"_qs, u"4"_qs}});
    screen->bar()->press(B::Add);
    EXPECT_EQ(messages().value(0), u"厂商编号不能为空"_qs);
    control<CodePicker>(screen, u"UC_KS1"_qs)->textBox()->setText(u"S01"_qs);
    screen->bar()->press(B::Add);
    ASSERT_EQ(screen->navigator().mode(), B::Mode::Browsing) << messages().join(u"|"_qs).toStdString();
    EXPECT_EQ(count(u"SELECT JHLB FROM Cg_Jhd"_qs), 1);
    EXPECT_TRUE(text(u"SELECT JHDH FROM Cg_Jhd"_qs).startsWith(u"JT"_qs));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Cg_Jhdmx"_qs), 1);
}

// The other PC approved the sale this screen still lists. Starting an edit, or saving one begun before, is
// refused with the reason, and the screen then shows the approved sale, read-only, in the approved list.
TEST_F(TradeDocumentScreenTest, ASaleApprovedOnTheOtherPcIsShownApprovedAndReadOnlyInsteadOfEdited) {
    // Each case seeds an entered sale under its own number, with the remark 原来 and one line, and
    // opens the screen on it. The sale is then approved through a second connection from
    // fresh().openAnother(). In the first case Edit is pressed after the approval; in the second,
    // Edit was pressed and the remark changed before it, and the save comes after.
    const struct {
        const char* name;
        QString number;
        bool editBegunBefore;
    } cases[] = {{"edit begun after the approval", u"XS0000005"_qs, false},
                 {"saved after the approval", u"XS0000006"_qs, true}};
    auto other = fresh().openAnother();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(
            u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, HWMC, BZ) "
            u"VALUES (?, 0, 0, '001', '2026-12-10', '门店', '原来')"_qs,
            {c.number});
        db().exec(
            u"INSERT INTO Xs_xsdmx (XSDH, FLH, JS, SPBH, SPGG, SPYS, HWMC, SL, SJSL) "
            u"VALUES (?, 1, 1, 'A100', 'M', '红', '门店', 1, 1)"_qs,
            {c.number});
        open(DocumentKind::Sale);
        ASSERT_EQ(screen->navigator().C_RS().current().text(u"XSDH"_qs), c.number);
        auto* remark = screen->findChild<QPlainTextEdit*>(u"Text21"_qs);
        if (c.editBegunBefore) {
            screen->bar()->press(B::Edit);
            remark->setPlainText(u"屏幕上的"_qs);
        }
        ASSERT_TRUE(ApprovalService(*other).approve(DocumentKind::Sale, c.number, u"System"_qs).ok());

        // Only messages added by the refused press are compared, so messages from earlier cases
        // and steps do not count.
        const qsizetype told = messages().size();
        screen->bar()->press(c.editBegunBefore ? B::Add : B::Edit);
        EXPECT_EQ(
            messages().mid(told),
            QStringList{u"单据 %1 已在其他电脑审核，不能修改；现在显示的是审核后的单据"_qs.arg(c.number)});
        // The refused press writes nothing: the sale stays approved and keeps its stored remark.
        EXPECT_EQ(count(u"SELECT XSZT FROM Xs_xsd WHERE XSDH = ?"_qs, {c.number}), 1);
        EXPECT_EQ(text(u"SELECT BZ FROM Xs_xsd WHERE XSDH = ?"_qs, {c.number}), u"原来"_qs);
        // The approved list, read-only, on the approved sale as stored.
        EXPECT_EQ(screen->navigator().mode(), B::Mode::Browsing);
        EXPECT_TRUE(screen->navigator().isReadOnly());
        EXPECT_FALSE(screen->navigator().isEnabled(B::Edit));
        EXPECT_FALSE(screen->navigator().isEnabled(B::Delete));
        EXPECT_FALSE(screen->toolBar()->action(u"SH"_qs)->isEnabled());
        EXPECT_TRUE(screen->toolBar()->action(u"TD"_qs)->isEnabled());
        EXPECT_EQ(screen->navigator().C_RS().current().text(u"XSDH"_qs), c.number);
        EXPECT_EQ(screen->findChild<QLabel*>(u"UCGraphview1DH"_qs)->text(), u"№:"_qs + c.number);
        EXPECT_EQ(screen->findChild<QLabel*>(u"Shryname"_qs)->text(), u"System"_qs);
        // The remark box is reloaded from the stored sale, dropping the text typed on screen.
        EXPECT_EQ(remark->toPlainText(), u"原来"_qs);
        EXPECT_TRUE(remark->isReadOnly());
    }
}

// Beside the list commands the goods documents' toolbar opens the grid's column settings (LM) and the tax and
// price settings (CS), each once.
TEST_F(TradeDocumentScreenTest, TheToolbarOpensTheGridsColumnAndTaxSettings) {
    // Each dialog is rejected as soon as it opens; a modal count of 2 shows that each command
    // opened exactly one dialog.
    open(DocumentKind::Sale);
    modals.expect<GridColumnsDialog>([](GridColumnsDialog* d) { d->reject(); });
    command(u"LM"_qs);
    EXPECT_TRUE(modals.verify());
    modals.expect<DocumentParametersDialog>([](DocumentParametersDialog* d) { d->reject(); });
    command(u"CS"_qs);
    EXPECT_TRUE(modals.verify());
    EXPECT_EQ(modals.modalWindowsShown(), 2);
}

}  // namespace
}  // namespace jinlv
