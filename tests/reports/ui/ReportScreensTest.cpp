// The report dialogs and windows on the fixture shop: defaults and the request they make, the window's grid
// and banner, "查询" rebuilding in place, the ranking's own choices, "简洁", and the dispatcher opening a
// report from a desktop function name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "FileChecks.h"
#include "TestDatabase.h"
#include "docframe/ui/DateField.h"
#include "docframe/ui/RecordQueryList.h"
#include "output/ui/InstalledPrinters.h"
#include "output/ui/ReportOutputBar.h"
#include "reports/ReportRunner.h"
#include "reports/ui/ReportBanner.h"
#include "reports/ui/ReportSelectionDialog.h"
#include "reports/ui/ReportWindow.h"
#include "reports/ui/SizeChartDialog.h"
#include "shell/ui/CommandDispatcher.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ScreenRegistry.h"
#include "shops/ReportShop.h"
#include "store/Session.h"
#include "ui/PrintDialogAnswers.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using Kind = ReportSelectionDialog::Kind;

// SetUp fills the fixture shop before loading the login context, so the context is read once the
// shop's rows exist.
class ReportScreensTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        test::FillReportShop(db());
        loadLoginContext();
    }
    // Finds a control by object name and adds a non-fatal failure naming it when none is found.
    template <class T>
    static T* child(QWidget* w, const QString& name) {
        T* found = control<T>(w, name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Captions are read from row 0 of each visible column, in the order visibleColumns gives, so
    // hidden columns never appear.
    static QStringList captions(const ReportTable& t) {
        QStringList out;
        for (int c : t.visibleColumns()) out << t.text(0, c);
        return out;
    }
};

// The title and date range come from the report name set before loadScreen; the dates span the
// fixture's open month, December 2026.
TEST_F(ReportScreensTest, SelectionDialogStartsFromTheDefaultsAndMakesTheRequest) {
    ReportSelectionDialog dialog(session(), Kind::Sales);
    dialog.setStr_Cxmc(u"销售日报表"_qs);
    dialog.loadScreen();
    EXPECT_EQ(dialog.windowTitle(), u"销售日报表"_qs);
    EXPECT_EQ(child<DateField>(&dialog, u"UC_date1"_qs)->C_MASK_DATE(), u"2026/12/01"_qs);
    EXPECT_EQ(child<DateField>(&dialog, u"UC_date2"_qs)->C_MASK_DATE(), u"2026/12/31"_qs);
    EXPECT_TRUE(child<QAbstractButton>(&dialog, u"OptionFlhz(2)"_qs)->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(&dialog, u"OpSh(0)"_qs)->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(&dialog, u"OpTh(0)"_qs)->isChecked());
    EXPECT_TRUE(child<QComboBox>(&dialog, u"Combo3"_qs)->findText(u"上衣"_qs) >= 0);

    // Pressing CommandOK stores a ReportRequest in the reportRequest property; the test expects
    // OptionFlhz(0) to give SizeLayout::Size and OpTh(1) to give DocumentFilter::With.
    child<QComboBox>(&dialog, u"Combo3"_qs)->setCurrentText(u"上衣"_qs);
    child<QAbstractButton>(&dialog, u"OptionFlhz(0)"_qs)->click();
    child<QAbstractButton>(&dialog, u"OpTh(1)"_qs)->click();
    child<QPushButton>(&dialog, u"CommandOK"_qs)->click();
    EXPECT_TRUE(dialog.property("BO_CX").toBool());
    const ReportRequest r = dialog.property("reportRequest").value<ReportRequest>();
    EXPECT_EQ(r.reportName, u"销售日报表"_qs);
    EXPECT_EQ(r.layout, SizeLayout::Size);
    EXPECT_EQ(r.category, u"上衣"_qs);
    EXPECT_EQ(r.returns, DocumentFilter::With);
    EXPECT_EQ(r.from, QDate(2026, 12, 1));

    // A statement dialog without a report name: OpCx(1) picks the ledger, and even after CommandCL
    // leaves BO_CX false, request() reflects that choice as 厂商交易明细.
    ReportSelectionDialog statement(session(), Kind::SupplierStatement);
    statement.loadScreen();
    EXPECT_EQ(statement.windowTitle(), u"厂商交易表"_qs);
    child<QAbstractButton>(&statement, u"OpCx(1)"_qs)->click();
    child<QPushButton>(&statement, u"CommandCL"_qs)->click();
    EXPECT_FALSE(statement.property("BO_CX").toBool());
    EXPECT_EQ(statement.request().reportName, u"厂商交易明细"_qs);
}

TEST_F(ReportScreensTest, RankingDialogPicksGoodsFromTheListOnDoubleClick) {
    ReportSelectionDialog dialog(session(), Kind::Ranking);
    dialog.loadScreen();
    dialog.show();
    EXPECT_TRUE(child<QAbstractButton>(&dialog, u"OpCx(0)"_qs)->isChecked());
    auto* code = child<QLineEdit>(&dialog, u"Text2"_qs);
    bool listed = false;
    // The list is modal, so its handler is registered before the double click that opens it and
    // runs while it is shown.
    modals.expect<RecordQueryList>([&listed](RecordQueryList* list) {
        listed = true;
        // The second goods of the list, whatever its order: a row starts numbered, the first click clears it,
        // the second marks it.
        list->chooseRow(1);
        list->chooseRow(1);
        list->confirm();
    });
    QTest::mouseDClick(code, Qt::LeftButton);
    EXPECT_TRUE(listed);
    // The goods picked depends on list order, so either code is accepted, and the name field must
    // match whichever code was chosen.
    EXPECT_TRUE(code->text() == u"A001"_qs || code->text() == u"A002"_qs) << code->text().toStdString();
    EXPECT_EQ(child<QLineEdit>(&dialog, u"Text3"_qs)->text(),
              code->text() == u"A001"_qs ? u"衬衫"_qs : u"外套"_qs);
    // OpCx(1) is expected to switch the mode to customers, while the goods code picked earlier
    // stays in the request.
    child<QAbstractButton>(&dialog, u"OpCx(1)"_qs)->click();
    child<QPushButton>(&dialog, u"CommandOK"_qs)->click();
    EXPECT_EQ(dialog.request().mode, u"按客户排行"_qs);
    EXPECT_EQ(dialog.request().goodsCode, code->text());
}

TEST_F(ReportScreensTest, ReportWindowShowsTheReportAndFindRebuildsItInPlace) {
    ReportWindow window(session(), Kind::Sales);
    ReportRequest r = DefaultReportRequest(u"销售日报表"_qs, session().context);
    r.category = u"上衣"_qs;
    r.layout = SizeLayout::Size;
    window.setProperty("reportRequest", QVariant::fromValue(r));
    window.loadScreen();
    auto* grid = child<QTableView>(&window, u"MSFlexGrid1"_qs);
    // The grid shows one row fewer than the table, consistent with row 0 holding the captions that
    // captions() reads.
    EXPECT_EQ(grid->model()->rowCount(), window.table().rowCount() - 1);
    EXPECT_EQ(window.banner()->Str_Label1(), u"销货报表_____销售日报表"_qs);
    EXPECT_EQ(window.banner()->Str_Label2(), u"查询条件:上衣;"_qs);
    EXPECT_EQ(window.banner()->Str_Label3(), u"查询日期:  2026/12/01 起  截止 2026/12/31"_qs);
    EXPECT_EQ(window.outputBar()->gridPage(), &window.table());
    // The last table row is the total row, its label in column 1.
    EXPECT_EQ(window.table().text(window.table().rowCount() - 1, 1), u"合计"_qs);

    // runSelection replaces running the dialog modally: find() hands it the prefilled dialog and
    // rebuilds only when it returns true.
    window.runSelection = [this](ReportSelectionDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), u"FrmXs_RepXsHzxz"_qs);
        // The dialog comes back with the window's choices.
        EXPECT_EQ(child<QComboBox>(&dialog, u"Combo3"_qs)->currentText(), u"上衣"_qs);
        // After OptionFlhz(3) the rebuilt table's captions hold no size columns, only the eight
        // listed below.
        child<QAbstractButton>(&dialog, u"OptionFlhz(3)"_qs)->click();
        child<QPushButton>(&dialog, u"CommandOK"_qs)->click();
        return dialog.confirmed();
    };
    window.find();
    EXPECT_EQ(captions(window.table()),
              (QStringList{u"日期"_qs, u"货品编号"_qs, u"货品名称"_qs, u"单位"_qs, u"数量"_qs, u"货款金额"_qs,
                           u"税额"_qs, u"价税金额"_qs}));
    // A cancelled "查询" leaves the report as it was.
    window.runSelection = [](ReportSelectionDialog&) { return false; };
    // The row count is taken before the cancelled find, so a rebuild with other choices would show
    // as a change.
    const int rows = window.table().rowCount();
    window.find();
    EXPECT_EQ(window.table().rowCount(), rows);
}

// A report window on a PC without a printer prints its pages to a PDF file and exports them as PDF: both hold
// the report's heading and its total row.
TEST_F(ReportScreensTest, ReportWindowPrintsAndExportsItsPagesAsPdf) {
    // With an empty printer list, printing goes to a PDF file whose path the expected print-dialog
    // answer supplies.
    const ScopedPrinterList none({});
    ReportWindow window(session(), Kind::Sales);
    window.setProperty("reportRequest",
                       QVariant::fromValue(DefaultReportRequest(u"销售日报表"_qs, session().context)));
    window.loadScreen();
    ReportOutputBar* bar = window.outputBar();
    QTemporaryDir dir;
    const QString printed = dir.filePath(u"printed.pdf"_qs);
    test::ExpectPrintToPdf(modals, printed);
    bar->action(u"Prt"_qs)->trigger();
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(messages(), QStringList{u"已保存到："_qs + QDir::toNativeSeparators(printed)});

    QStringList opened;
    // Both hooks replace the file chooser and the opener; the chooser returns a path without
    // suffix, and the test expects ".pdf" to be appended before the file is written and opened.
    bar->openExportedFile = [&](const QString& path) {
        opened << path;
        return true;
    };
    bar->chooseExportFile = [&](QWidget*, const QString&, const QString& filter) {
        EXPECT_TRUE(filter.contains(u"*.pdf"_qs)) << filter.toStdString();
        return dir.filePath(u"exported"_qs);
    };
    bar->action(u"PPdf"_qs)->trigger();
    EXPECT_EQ(opened, QStringList{dir.filePath(u"exported.pdf"_qs)});
    // Both files get the same checks: a valid PDF whose extracted text holds the report title and
    // the total label.
    for (const QString& pdf : {printed, dir.filePath(u"exported.pdf"_qs)}) {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_TRUE(test::IsPdfFile(pdf));
        const QString text = test::PdfText(pdf);
        EXPECT_TRUE(text.contains(u"销售日报表"_qs)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"合计"_qs)) << text.toStdString();
    }
}

TEST_F(ReportScreensTest, SizeChartShowsTheSizesOfTheCurrentRow) {
    ReportWindow window(session(), Kind::Sales);
    ReportRequest r = DefaultReportRequest(u"销售统计表"_qs, session().context);
    r.category = u"上衣"_qs;
    r.layout = SizeLayout::Size;
    window.setRequest(r);
    window.loadScreen();
    int bars = -1;
    QString title;
    // runDialog receives the chart instead of showing it, so its bar count and title can be
    // captured.
    window.runDialog = [&](QDialog& dialog) {
        auto* chart = qobject_cast<SizeChartDialog*>(&dialog);
        ASSERT_NE(chart, nullptr);
        bars = chart->barCount();
        title = chart->windowTitle();
    };
    modals.clearTold();
    auto* button = child<QPushButton>(&window, u"SizeChartButton"_qs);
    button->click();  // no row chosen yet
    // Without a current row the button shows just one message and opens no chart.
    EXPECT_EQ(messages().size(), 1);
    auto* grid = child<QTableView>(&window, u"MSFlexGrid1"_qs);
    // Choosing a cell on row 0 makes that row current; its goods, A001, is expected in the chart
    // title.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    button->click();
    EXPECT_EQ(bars, 7);  // S … 3XL and 另计
    EXPECT_TRUE(title.contains(u"A001"_qs)) << title.toStdString();
}

TEST_F(ReportScreensTest, RankingWindowReRanksOnItsOwnChoicesAndFindKeepsItsMode) {
    ReportWindow window(session(), Kind::Ranking);
    ReportRequest r = DefaultReportRequest(u"销售排行表"_qs, session().context);
    window.setRequest(r);
    window.loadScreen();
    auto* modes = child<QComboBox>(&window, u"Combo1"_qs);
    EXPECT_EQ(modes->currentText(), u"按商品尺码排行"_qs);
    EXPECT_EQ(window.table().text(window.table().rowCount() - 1, 1), u"合计"_qs);
    const int withTotal = window.table().rowCount();
    // Check1 is expected to drop the total row, taking the count from withTotal to withTotal - 1.
    child<QCheckBox>(&window, u"Check1"_qs)->click();
    EXPECT_EQ(window.table().rowCount(), withTotal - 1);
    // Changing the mode rebuilds at once, without find(): the first caption switches to the
    // department column.
    modes->setCurrentText(u"按部门排行"_qs);
    EXPECT_EQ(captions(window.table()).first(), u"部门名称"_qs);
    EXPECT_EQ(window.table().rowCount(), 2);  // one department, no total row
    modes->setCurrentText(u"按客户排行"_qs);
    child<QAbstractButton>(&window, u"Option1(3)"_qs)->click();  // 销售额
    child<QAbstractButton>(&window, u"Option2(1)"_qs)->click();  // 降序
    // With descending amount, C01 is expected in row 1, right below the captions.
    EXPECT_EQ(window.table().text(1, 1).trimmed(), u"C01"_qs);

    window.runSelection = [](ReportSelectionDialog& dialog) {
        control<QPushButton>(&dialog, u"CommandOK"_qs)->click();
        return dialog.confirmed();
    };
    // find() resets the mode box to the request's mode while keeping the measure chosen in the
    // window.
    window.find();
    EXPECT_EQ(modes->currentText(), u"按商品尺码排行"_qs);
    EXPECT_EQ(window.request().measure, RankingMeasure::Amount);
}

TEST_F(ReportScreensTest, StockLedgerWindowShowsAllBlocksWhenConciseIsUnticked) {
    ReportWindow window(session(), Kind::StockLedger);
    ReportRequest r = DefaultReportRequest(u"库存总帐"_qs, session().context);
    r.category = u"上衣"_qs;
    r.layout = SizeLayout::Size;
    window.setRequest(r);
    window.loadScreen();
    // The concise count is taken with Check1 ticked, as loaded; unticking adds three blocks of
    // seven columns, 21 more.
    const int concise = window.table().visibleColumns().size();
    auto* box = child<QCheckBox>(&window, u"Check1"_qs);
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_EQ(window.table().visibleColumns().size(), concise + 3 * 7);
    EXPECT_EQ(window.banner()->Str_Label1(), u"[(全部)] 存货收发汇总"_qs);
}

TEST_F(ReportScreensTest, DispatcherOpensTheDialogAndThenTheReportWindow) {
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.show();
    // The dispatcher gets the MDI area to open report windows as sub-windows; openWindowOf finds
    // one by object name.
    CommandDispatcher dispatcher(session(), registry, area, &frame);
    struct Case {
        QString function, option, window, firstCaption;
    };
    const std::vector<Case> cases = {
        {u"销货报表"_qs, u"销售统计表"_qs, u"FrmXs_RepXshzsp"_qs, u"货品编号"_qs},
        {u"进货报表"_qs, u"进货单列表"_qs, u"Frmcg_Repcgtjsp"_qs, u"自编单号"_qs},
        {u"销售排行表"_qs, {}, u"FrmXs_RepXsPh"_qs, u"货品编号"_qs},
        {u"应收帐款表"_qs, {}, u"FrmXs_KhDzb"_qs, u"客户编号"_qs},
        {u"应付帐款表"_qs, {}, u"FrmCg_CsJyb"_qs, u"厂商编号"_qs},
        {u"库存总帐"_qs, {}, u"Frmkcslzz"_qs, u"行号"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function.toStdString());
        // Each dispatch first shows the selection dialog modally, so the OK click is registered
        // before it; the window then opens maximized with a data row beyond the captions.
        modals.expect<ReportSelectionDialog>(
            [](ReportSelectionDialog* d) { control<QPushButton>(d, u"CommandOK"_qs)->click(); });
        dispatcher.dispatch(c.function, c.option);
        QMdiSubWindow* open = dispatcher.openWindowOf(c.window);
        ASSERT_NE(open, nullptr);
        auto* window = qobject_cast<ReportWindow*>(open->widget());
        ASSERT_NE(window, nullptr);
        EXPECT_GT(window->table().rowCount(), 1);
        EXPECT_EQ(captions(window->table()).first(), c.firstCaption);
        EXPECT_TRUE(open->isMaximized());
    }
}

// A report the database cannot answer opens no window and tells the operator why in the same Chinese words
// as the command line, without the SQL or the engine's own text.
TEST_F(ReportScreensTest, AReportTheDatabaseCannotAnswerShowsTheChineseReason) {
    // Dropping Xs_xsdmx makes both reports below fail their query.
    db().exec(u"DROP TABLE Xs_xsdmx"_qs);
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.show();
    CommandDispatcher dispatcher(session(), registry, area, &frame);
    const std::vector<std::pair<QString, QString>> reports = {{u"销货报表"_qs, u"销售日报表"_qs},
                                                              {u"销售排行表"_qs, {}}};
    for (const auto& [function, option] : reports) {
        SCOPED_TRACE(function.toStdString());
        modals.expect<ReportSelectionDialog>(
            [](ReportSelectionDialog* d) { d->findChild<QPushButton*>(u"CommandOK"_qs)->click(); });
        dispatcher.dispatch(function, option);
        // The exact list comparison also proves no SQL or engine text is appended to the fixed
        // Chinese reason.
        EXPECT_EQ(messages(), QStringList{u"报表查询失败：数据库操作失败"_qs});
        // Told messages are cleared so the next report's check sees only its own message.
        modals.clearTold();
        EXPECT_TRUE(area->subWindowList().isEmpty());
    }
}

}  // namespace
}  // namespace jinlv
