#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "docframe/ui/SizeMatrixGrid.h"
#include "settings/ui/DocumentParametersDialog.h"
#include "settings/ui/GridColumnsDialog.h"
#include "shops/SizeMatrixFixture.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

namespace Col = MatrixColumn;

class SizeMatrixGridTest : public test::SizeMatrixFixtureOn<test::ScreenTest> {
protected:
    void SetUp() override {
        SizeMatrixFixtureOn::SetUp();
        grid = std::make_unique<SizeMatrixGrid>();
        grid->resize(1400, 500);
        grid->show();
    }
    void setUpGrid(bool listPick) {
        options.listPickAllowed = listPick;
        options.goodsCodeSegment = {1, 4};
        options.sizeCodeSegment = {7, 3};
        grid->setUp(db(), u"XS"_qs, options, sizes);
        grid->setGridEdit(true);
    }
    // The widget that has the keyboard at the current cell: the editor, or the list of a list column.
    QWidget* keys() const {
        return grid->list()->isVisible() ? static_cast<QWidget*>(grid->list()) : grid->editor();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keys(), key, modifiers);
    }
    void typeAndEnter(const QString& text) {
        QTest::keyClicks(grid->editor(), text);
        press(Qt::Key_Return);
    }
    // Enter until the cursor reaches the column (at most one row's worth of stops).
    void enterUntil(int column) {
        for (int i = 0; i < Col::Count && grid->currentColumn() != column; ++i) press(Qt::Key_Return);
        ASSERT_EQ(grid->currentColumn(), column);
    }
    QString shown(int r, int c) const { return grid->view()->model()->index(r, c).data().toString(); }
    void clickCell(int r, int c) {
        QTableView* view = grid->view();
        const QRect rect = view->visualRect(view->model()->index(r, c));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // A double click is a click followed by the double-click event, as the window system delivers it; it
    // comes later than a double-click interval after any click before it.
    void doubleClickCell(int r, int c) {
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTableView* view = grid->view();
        const QPoint at = view->visualRect(view->model()->index(r, c)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    std::unique_ptr<SizeMatrixGrid> grid;
};

TEST_F(SizeMatrixGridTest, ADocumentIsTypedFromTheKeyboard) {
    setUpGrid(true);
    QSignalSpy totals(grid.get(), &SizeMatrixGrid::JSHJ);
    EXPECT_TRUE(grid->editor()->isVisible());
    EXPECT_EQ(grid->editor()->objectName(), u"Text1"_qs);

    // Row 1: the code, Enter → the colour list, End picks its last colour, then S 2, M 3.
    typeAndEnter(u"A100"_qs);
    EXPECT_EQ(shown(0, Col::Name), u"衬衫"_qs);
    EXPECT_EQ(shown(0, Col::TaxedPrice), u"100.00"_qs);  // sales: price 1, no tax
    ASSERT_EQ(grid->currentColumn(), Col::Colour);
    ASSERT_TRUE(grid->list()->isVisible());
    press(Qt::Key_End);
    const QString colour = grid->list()->itemText(grid->list()->count() - 1);
    EXPECT_EQ(shown(0, Col::Colour), colour);
    press(Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), sizeColumn(u"S"_qs));
    typeAndEnter(u"2"_qs);
    EXPECT_EQ(grid->currentColumn(), sizeColumn(u"M"_qs));
    typeAndEnter(u"3"_qs);
    EXPECT_EQ(shown(0, Col::Quantity), u"5"_qs);
    enterUntil(Col::Price);
    EXPECT_EQ(grid->editor()->text(), u"100.00"_qs);
    QTest::keyClick(grid->editor(), Qt::Key_A, Qt::ControlModifier);
    typeAndEnter(u"90"_qs);
    EXPECT_EQ(grid->currentColumn(), Col::TaxedPrice);
    EXPECT_EQ(shown(0, Col::TaxedPrice), u"90.00"_qs);
    press(Qt::Key_Return);
    ASSERT_EQ(grid->currentColumn(), Col::Discount);
    QTest::keyClick(grid->editor(), Qt::Key_A, Qt::ControlModifier);
    typeAndEnter(u"90"_qs);  // the last stop of the row: a new row, code column
    EXPECT_EQ(shown(0, Col::Price), u"81.00"_qs);
    EXPECT_EQ(shown(0, Col::Amount), u"405.00"_qs);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), Col::Code);

    // Row 2: trousers, waist 30 ×4 reached with Ctrl+Right from the colour.
    typeAndEnter(u"P200"_qs);
    for (int i = 0; i < Col::Count && grid->currentColumn() != sizeColumn(u"30"_qs); ++i)
        press(Qt::Key_Right, Qt::ControlModifier);
    typeAndEnter(u"4"_qs);
    EXPECT_EQ(shown(1, Col::Total), u"600.00"_qs);

    // Row 3: a code that is not a goods clears the row and the cursor stays.
    enterUntil(Col::Discount);
    press(Qt::Key_Return);
    ASSERT_EQ(grid->currentRow(), 2);
    typeAndEnter(u"NOPE"_qs);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), Col::Code);
    EXPECT_TRUE(shown(2, Col::Code).isEmpty());
    EXPECT_TRUE(grid->editor()->text().isEmpty());

    // Up to row 2 and Ctrl+D removes it; the totals follow.
    press(Qt::Key_Up);
    EXPECT_EQ(grid->currentRow(), 1);
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(grid->matrix().rowCount(), 2);
    EXPECT_EQ(grid->matrix().C_JsJe(), Money::fromInteger(405));
    EXPECT_EQ(grid->matrix().C_JsSL(), 5);
    EXPECT_GT(totals.count(), 0);

    // Saved and shown again by another grid, which stays read-only.
    db().transaction([&] { grid->save(db(), u"XS0000009"_qs); });
    SizeMatrixGrid other;
    other.setUp(db(), u"XS"_qs, options, sizes);
    other.load(db(), u"XS0000009"_qs);
    EXPECT_EQ(other.view()->model()->index(0, Col::Amount).data().toString(), u"405.00"_qs);
    EXPECT_EQ(other.view()->model()->index(0, sizeColumn(u"M"_qs)).data().toString(), u"3"_qs);
    EXPECT_FALSE(other.editor()->isVisible());
    QTest::keyClicks(other.editor(), u"9"_qs);
    QTest::keyClick(other.editor(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(other.matrix().rowCount(), 1);  // only the row with goods was stored
    EXPECT_EQ(other.view()->model()->index(0, sizeColumn(u"S"_qs)).data().toString(), u"2"_qs);
}

TEST_F(SizeMatrixGridTest, ScansAddPiecesAndClicksOnSizesAskForStock) {
    setUpGrid(false);
    typeAndEnter(u"A10001M"_qs);
    EXPECT_EQ(grid->currentRow(), 1);
    typeAndEnter(u"A10002M"_qs);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(shown(0, sizeColumn(u"M"_qs)), u"2"_qs);
    EXPECT_TRUE(grid->editor()->text().isEmpty());
    typeAndEnter(u"A10001Q"_qs);  // refused
    EXPECT_EQ(grid->matrix().rowCount(), 2);
    EXPECT_EQ(grid->matrix().C_JsSL(), 2);

    QSignalSpy stock(grid.get(), &SizeMatrixGrid::ShowKc);
    clickCell(0, sizeColumn(u"M"_qs));
    ASSERT_EQ(stock.count(), 1);
    EXPECT_EQ(stock.at(0).at(0).toString(), u"A100"_qs);
    EXPECT_EQ(stock.at(0).at(2).toString(), u"M"_qs);

    // Bar-code mode: a double click on the code tells the operator, and picks nothing.
    modals.clearTold();
    bool pickerOpened = false;
    grid->setGoodsPicker([&](QWidget*) {
        pickerOpened = true;
        return QVector<PickedGoods>{};
    });
    doubleClickCell(1, Col::Code);
    EXPECT_EQ(messages(), QStringList{u"当前采用条码输入方式，不能直接进行商品选择"_qs});
    EXPECT_FALSE(pickerOpened);
}

TEST_F(SizeMatrixGridTest, TheCatalogueFillsRowsAndNothingIsTypedWhileNotEditing) {
    setUpGrid(true);
    grid->setGoodsPicker([](QWidget*) {
        return QVector<PickedGoods>{{u"A100"_qs, u"A-1"_qs}, {u"K300"_qs, {}}};
    });
    doubleClickCell(0, Col::Code);
    EXPECT_EQ(grid->matrix().rowCount(), 2);
    EXPECT_EQ(shown(1, Col::Code), u"K300"_qs);
    EXPECT_EQ(grid->currentRow(), 1);

    // A size run fills the first row's sizes from a quantity.
    grid->setCurrentCell(0, Col::Code);
    EXPECT_TRUE(grid->applySizeRun(12, u"1-2-2-1"_qs));
    EXPECT_EQ(shown(0, sizeColumn(u"M"_qs)), u"4"_qs);
    EXPECT_EQ(shown(0, Col::Quantity), u"12"_qs);

    grid->setGridEdit(false);
    EXPECT_FALSE(grid->editor()->isVisible());
    clickCell(0, sizeColumn(u"S"_qs));
    QTest::keyClicks(grid->editor(), u"7"_qs);
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    EXPECT_EQ(shown(0, sizeColumn(u"S"_qs)), u"2"_qs);
    EXPECT_FALSE(grid->applySizeRun(6, u"1-2-2-1"_qs));
}

TEST_F(SizeMatrixGridTest, ColumnSettingsAndParametersAreReloadedWhenSaved) {
    setUpGrid(true);
    // LM: the colour column is hidden; Enter after the code goes to the first size.
    modals.expect<GridColumnsDialog>([](GridColumnsDialog* dialog) {
        QTableWidget* columns = dialog->grid();
        for (int r = 0; r < columns->rowCount(); ++r)
            if (columns->item(r, 1)->text() == u"颜色"_qs)
                Q_EMIT columns->cellClicked(r, GridColumnsDialog::kShowColumn);
        QTest::mouseClick(control<QPushButton>(dialog, u"Command1"_qs), Qt::LeftButton);
    });
    grid->showColumnSettings();
    EXPECT_TRUE(grid->view()->isColumnHidden(Col::Colour));
    typeAndEnter(u"A100"_qs);
    EXPECT_EQ(grid->currentColumn(), sizeColumn(u"S"_qs));

    // CS: 13% tax, prices include it; the next new row is priced by them.
    modals.expect<DocumentParametersDialog>([](DocumentParametersDialog* dialog) {
        auto* tax = control<QLineEdit>(dialog, u"Text1"_qs);
        tax->setText(u"13"_qs);
        QTest::mouseClick(control<QRadioButton>(dialog, u"Option1"_qs), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, u"Command1"_qs), Qt::LeftButton);
    });
    grid->showParameters();
    grid->blank();
    typeAndEnter(u"A100"_qs);
    EXPECT_EQ(shown(0, Col::Price), u"88.50"_qs);  // 100 / 1.13
    EXPECT_EQ(shown(0, Col::TaxRate), u"13"_qs);
}

// The widths the operator dragged come back when the grid opens again over the same column settings.
TEST_F(SizeMatrixGridTest, ColumnWidthsTheOperatorSetComeBackWhenTheGridOpensAgain) {
    setUpGrid(false);
    const int own = grid->view()->columnWidth(Col::Code);
    grid->view()->horizontalHeader()->resizeSection(Col::Code, own + 37);
    grid->close();

    SizeMatrixGrid again;
    again.resize(1400, 500);
    again.show();
    again.setUp(db(), u"XS"_qs, options, sizes);
    EXPECT_EQ(again.view()->columnWidth(Col::Code), own + 37);
    EXPECT_EQ(again.view()->columnWidth(Col::Name), grid->view()->columnWidth(Col::Name));
}

}  // namespace
}  // namespace jinlv
