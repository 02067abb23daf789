/*
 * Drives the report output bar through its actions on a live window and checks what each one
 * produces: the preview's page count and images, print setup before printing, PDF output when no
 * printer is installed, table font and margin settings, file exports, and the find and exit
 * actions. The fixture builds one table and wraps it in a ReportTableModel shown by a QTableView.
 * It hands all three to the bar through setGridPage, and the tests then trigger bar actions by
 * key. Modal dialogs are answered through the modals driver, whose expectations are registered
 * before the triggering action because each dialog runs inside that action. The last test checks
 * ReportTableModel on its own.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

#include "FileChecks.h"
#include "output/ReportTable.h"
#include "output/ui/InstalledPrinters.h"
#include "output/ui/PrintSetupDialog.h"
#include "output/ui/ReportOutputBar.h"
#include "output/ui/ReportPreviewDialog.h"
#include "output/ui/ReportTableModel.h"
#include "output/ui/TableSettingsDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"
#include "ui/PrintDialogAnswers.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

// A report window: a table of 100 rows and five wide columns (two page columns, three page rows on A4), its
// view and the bar.
class ReportOutputBarTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        loadLoginContext();
        table = ReportTable(1, 5);
        table.setCaptions({u"编号"_qs, u"名称"_qs, u"颜色"_qs, u"尺码"_qs, u"数量"_qs});
        // At 3000 each, the five columns do not fit across one portrait A4 page, so the preview
        // counts two page columns.
        for (int c = 0; c < 5; ++c) table.setColumnWidth(c, 3000);
        // Rows are numbered from 1, so the first and last carry the codes A1 and A100 that the PDF
        // checks look for.
        for (int r = 1; r <= 100; ++r)
            table.appendRow({u"A%1"_qs.arg(r), u"衬衫"_qs, u"红"_qs, u"M"_qs, QString::number(r)});
        table.title = u"销售明细"_qs;
        window = std::make_unique<QWidget>();
        bar = new ReportOutputBar(session(), window.get());
        view = new QTableView(window.get());
        model = new ReportTableModel(&table, view);
        view->setModel(model);
        bar->setGridPage(&table, view, model);
        // A fixed print date keeps the printed pages the same on every run.
        bar->printDate = QDate(2026, 12, 5);
        // Paper is set on the bar's own printer, so the 3 × 2 page split does not depend on the
        // machine's default settings.
        bar->printer().setPageSize(QPageSize(QPageSize::A4));
        bar->printer().setPageOrientation(QPageLayout::Portrait);
        window->show();
    }

    // Runs `inside` on the modal dialog the action opens, once it is showing.
    void withModal(const QString& key, const std::function<void(QWidget*)>& inside) {
        // verify is called after the action returns, when the dialog has already closed.
        modals.expectAny(inside);
        bar->action(key)->trigger();
        modals.verify();
    }
    // The model keeps this table's address, so the table is declared before window: members are
    // destroyed in reverse order, and the window, which owns the bar and the view and through the
    // view the model, goes first.
    ReportTable table;
    std::unique_ptr<QWidget> window;
    ReportOutputBar* bar = nullptr;
    QTableView* view = nullptr;
    ReportTableModel* model = nullptr;
};

TEST_F(ReportOutputBarTest, PreviewShowsPageCountsAndDrawsTheAskedPage) {
    QImage first, second;
    withModal(u"Pview"_qs, [&](QWidget* modal) {
        auto* preview = qobject_cast<ReportPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        // Panel2 gives page rows × page columns: 100 rows make three page rows, and the five wide
        // columns make two page columns.
        EXPECT_EQ(preview->findChild<QLabel*>(u"Panel2"_qs)->text(), u"共计 ：3* 2=6页"_qs);
        first = preview->pageImage();
        // P3 moves one page forward, to page 2, and the dialog redraws its image.
        control<QAction>(preview, u"P3"_qs)->trigger();
        second = preview->pageImage();
        control<QAction>(preview, u"Exit"_qs)->trigger();
    });
    ASSERT_FALSE(first.isNull());
    // Integer division gives 793 × 1122 pixels.
    EXPECT_EQ(first.size(), QSize(11906 / 15, 16838 / 15));  // A4 at 15 twips a pixel
    EXPECT_NE(first, second);                                // page 2 holds other columns
    // A white image of the same size and format shows that something was drawn on the page.
    QImage blank(first.size(), first.format());
    blank.fill(Qt::white);
    EXPECT_NE(first, blank);
}

TEST_F(ReportOutputBarTest, PrintOptionsComeFirstWhenTheOptionIsOn) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"out.pdf"_qs);
    session().context.ShowPrintOptions = true;

    withModal(u"Prt"_qs, [](QWidget* modal) {
        ASSERT_NE(qobject_cast<PrintSetupDialog*>(modal), nullptr);
        // Cancelling the setup stops the whole print, so no PDF appears.
        control<QPushButton>(modal, u"CmdCancel"_qs)->click();
    });
    EXPECT_FALSE(QFile::exists(pdf));  // cancelled: nothing printed

    // Both answers are registered before the trigger: the setup dialog opens first, then the print
    // dialog.
    modals.expectAny([](QWidget* modal) {
        // The title field starts from the table's title.
        EXPECT_EQ(modal->findChild<QLineEdit*>(u"Text1"_qs)->text(), u"销售明细"_qs);
        control<QLineEdit>(modal, u"Text1"_qs)->setText(u"十二月销售明细"_qs);
        control<QLineEdit>(modal, u"PageBottom"_qs)->setText(u"30"_qs);
        control<QPushButton>(modal, u"CmdOK"_qs)->click();
    });
    test::ExpectPrintToPdf(modals, pdf);
    bar->action(u"Prt"_qs)->trigger();
    modals.verify();
    // The edited title and bottom margin stay in the bar's page settings after the dialog closes,
    // and the title reaches the printed PDF.
    EXPECT_EQ(bar->pageSettings().title, u"十二月销售明细"_qs);
    EXPECT_EQ(bar->pageSettings().marginBottom, 30);
    EXPECT_TRUE(test::IsPdfFile(pdf));
    EXPECT_TRUE(test::PdfText(pdf).contains(u"十二月销售明细"_qs));
}

// Without an installed printer "打印" still goes somewhere: the pages as a PDF file (on the bar's paper) or
// the preview, whose own print button asks again where to, without offering itself.
TEST_F(ReportOutputBarTest, PrintingWithoutAPrinterWritesAPdfOrOpensThePreview) {
    // Replaces the installed-printer list with an empty one for the rest of this test.
    const ScopedPrinterList none({});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"销售明细.pdf"_qs);
    test::ExpectPrintToPdf(modals, pdf);
    bar->action(u"Prt"_qs)->trigger();
    ASSERT_TRUE(modals.verify());
    // The only message names where the PDF went, in native separators.
    EXPECT_EQ(messages(), QStringList{u"已保存到："_qs + QDir::toNativeSeparators(pdf)});
    EXPECT_TRUE(test::IsPdfFile(pdf));
    const QString text = test::PdfText(pdf);
    // The title and the first and last rows must all be in the PDF, so every page was written.
    for (const QString& shown : {u"销售明细"_qs, u"A1"_qs, u"A100"_qs})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
    EXPECT_FALSE(messages().join(u' ').contains(u"没有可用的打印机"_qs));

    const QString again = dir.filePath(u"again.pdf"_qs);
    int previewPages = 0;
    // Second run: the chooser is answered with the preview, and inside the preview its own "Prt"
    // is answered with another PDF path, all before the outer trigger.
    test::ExpectPrintPreview(modals);
    modals.expect<ReportPreviewDialog>([&](ReportPreviewDialog* preview) {
        previewPages = preview->totalPages();
        test::ExpectPrintToPdf(modals, again, false);
        control<QAction>(preview, u"Prt"_qs)->trigger();
    });
    bar->action(u"Prt"_qs)->trigger();
    ASSERT_TRUE(modals.verify());
    // The preview counts the same 3 × 2 = 6 pages.
    EXPECT_EQ(previewPages, 6);
    EXPECT_TRUE(test::IsPdfFile(again));
}

TEST_F(ReportOutputBarTest, TableSettingsApplyTheFontToTheGridAndSurviveConfirmation) {
    QFont chosen(u"宋体"_qs);
    chosen.setPointSize(12);
    chosen.setBold(true);
    chosen.setUnderline(true);
    withModal(u"CS"_qs, [&](QWidget* modal) {
        auto* dialog = qobject_cast<TableSettingsDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Replaces the font dialog so the test supplies the font without user input.
        dialog->chooseFont = [&](const QFont&, QWidget*) { return std::optional<QFont>(chosen); };
        control<QPushButton>(dialog, u"CmdFont"_qs)->click();
        control<QLineEdit>(dialog, u"PageLeft"_qs)->setText(u"15"_qs);
        control<QPushButton>(dialog, u"CmdOK"_qs)->click();
    });
    // The chosen font reaches the table, the view and the model's FontRole, the left margin
    // reaches the page settings, and the row height stays at the default despite the larger font.
    EXPECT_TRUE(table.font().underline());
    EXPECT_TRUE(table.font().bold());
    EXPECT_EQ(table.font().pointSize(), 12);
    EXPECT_TRUE(view->font().underline());
    EXPECT_TRUE(model->data(model->index(0, 0), Qt::FontRole).value<QFont>().underline());
    EXPECT_EQ(bar->pageSettings().marginLeft, 15);
    EXPECT_EQ(table.rowHeight(), ReportTable::kDefaultRowHeight);

    // Confirmed: the next use finds the chosen sample font; cancelled: the one after starts from the design
    // font.
    withModal(u"CS"_qs, [&](QWidget* modal) {
        EXPECT_TRUE(qobject_cast<TableSettingsDialog*>(modal)->sampleFont().underline());
        control<QPushButton>(modal, u"CmdCancel"_qs)->click();
    });
    // Flushes deferred deletes, so the dialog closed by the cancel above is destroyed before the
    // next one opens.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    withModal(u"CS"_qs, [&](QWidget* modal) {
        EXPECT_FALSE(qobject_cast<TableSettingsDialog*>(modal)->sampleFont().underline());
        control<QPushButton>(modal, u"CmdCancel"_qs)->click();
    });
    EXPECT_TRUE(table.font().underline());  // cancelling changes nothing
}

TEST_F(ReportOutputBarTest, ExportsWriteTheChosenFileAndOpenIt) {
    QTemporaryDir dir;
    QStringList opened;
    // Records each path that would be opened instead of opening the file.
    bar->openExportedFile = [&](const QString& path) {
        opened << path;
        return true;
    };
    bar->chooseExportFile = [&](QWidget*, const QString& suggested, const QString&) {
        EXPECT_TRUE(suggested.endsWith(u"/销售明细.xlsx"_qs) || suggested.endsWith(u"/销售明细.odt"_qs) ||
                    suggested.endsWith(u"/销售明细.pdf"_qs))
            << suggested.toStdString();
        return dir.filePath(u"导出"_qs);  // the suffix is added
    };
    // The three exports run in turn with the same base name; each adds its own suffix, and each
    // file is opened once.
    bar->action(u"PExcel"_qs)->trigger();
    bar->action(u"PWord"_qs)->trigger();
    bar->action(u"PPdf"_qs)->trigger();
    EXPECT_EQ(opened, (QStringList{dir.filePath(u"导出.xlsx"_qs), dir.filePath(u"导出.odt"_qs),
                                   dir.filePath(u"导出.pdf"_qs)}));
    EXPECT_GT(QFile(dir.filePath(u"导出.xlsx"_qs)).size(), 0);
    EXPECT_GT(QFile(dir.filePath(u"导出.odt"_qs)).size(), 0);
    EXPECT_TRUE(test::IsPdfFile(dir.filePath(u"导出.pdf"_qs)));
    EXPECT_TRUE(test::PdfText(dir.filePath(u"导出.pdf"_qs)).contains(u"A100"_qs));

    // A cancelled choice does nothing; a failure says why.
    bar->chooseExportFile = [](QWidget*, const QString&, const QString&) { return QString(); };
    bar->action(u"PExcel"_qs)->trigger();
    EXPECT_EQ(opened.size(), 3);
    for (const QString& key : {u"PExcel"_qs, u"PPdf"_qs}) {
        SCOPED_TRACE(key.toStdString());
        bar->chooseExportFile = [&](QWidget*, const QString&, const QString&) {
            // A folder that does not exist, so writing fails.
            return dir.filePath(u"无/导出"_qs);
        };
        // Clears the recorded messages, so only this export's are counted.
        modals.clearTold();
        bar->action(key)->trigger();
        const QList<test::ModalDriver::Told> shown = modals.told();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].icon, NoticeIcon::Warning);
        EXPECT_TRUE(shown[0].text.startsWith(u"导出失败："_qs)) << shown[0].text.toStdString();
        // The warning names the missing folder.
        EXPECT_TRUE(shown[0].text.contains(dir.filePath(u"无"_qs))) << shown[0].text.toStdString();
        EXPECT_EQ(opened.size(), 3);
    }
}

TEST_F(ReportOutputBarTest, FindAsksTheHolderAndExitClosesIt) {
    // Find is passed on as a signal, once per trigger, and the window stays shown.
    QSignalSpy finds(bar, &ReportOutputBar::Find);
    bar->action(u"CX"_qs)->trigger();
    EXPECT_EQ(finds.count(), 1);
    EXPECT_TRUE(window->isVisible());
    // Exit hides the window that holds the bar.
    bar->action(u"Exit"_qs)->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST(ReportTableModel, HeaderFromTheFirstRowColoursAndHiddenColumns) {
    ReportTable t(1, 3);
    t.setCaptions({u"编号"_qs, u"内部"_qs, u"金额"_qs});
    // Column 1's width of 30 leads applyLayout to hide it; 1500 becomes 1500 / 15 = 100 pixels.
    t.setColumnWidth(1, 30);
    t.setColumnWidth(2, 1500);
    t.appendRow({u"A1"_qs, u"x"_qs, u"10.00"_qs});
    // A total row coloured kTotalBackground, which the model reports as (255, 255, 192); plain
    // rows report no background.
    t.appendRow({u"合计"_qs, QString(), u"10.00"_qs}, ReportTable::kTotalBackground);
    ReportTableModel model(&t);
    // The captions become the header, so only the two appended rows count.
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), u"金额"_qs);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), u"合计"_qs);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 192));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    QTableView view;
    view.setModel(&model);
    model.applyLayout(&view);
    EXPECT_TRUE(view.isColumnHidden(1));
    EXPECT_EQ(view.columnWidth(2), 100);
}

}  // namespace
}  // namespace jinlv
