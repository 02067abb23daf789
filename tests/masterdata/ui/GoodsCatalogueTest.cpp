/*
 * Drives GoodsCatalogueDialog and RecordBrowser with real mouse clicks and keys against a test
 * database filled in SetUp. The catalogue test follows one path: search, show a style's stock,
 * pick goods by stock row, key or double click, edit a pick's quantity, remove a pick and accept.
 * The browser test marks rows by double click and reads back the first column of the marked rows
 * on confirm.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "masterdata/ui/GoodsCatalogueDialog.h"
#include "masterdata/ui/RecordBrowser.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class CatalogueDialogTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The category table is emptied first so the category box lists only these two beside
        // "(全部)".
        db().exec(u"DELETE FROM FZSPLB"_qs);
        db().exec(u"INSERT INTO FZSPLB (SPLB) VALUES ('鞋'), ('衣')"_qs);
        db().exec(
            u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB, JG1) VALUES "
            "('A1001', '男鞋', '双', '鞋', 199), ('A1002', '女鞋', '双', '鞋', 1219.5), ('B2001', '衬衫', '件', '衣', 99)"_qs);
        // Both stock rows belong to A1001: 5 at 门店, and 2 plus 1 at 仓库, giving the 3 in the stock
        // grid and 8 in the goods grid.
        db().exec(
            u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPYS, SPGG, QCSL, LRSL, LCSL, FPSL) VALUES "
            "(0, '门店', 'A1001', '黑', '40', 5, 0, 0, 0), (0, '仓库', 'A1001', '白', '41', 2, 1, 0, 0)"_qs);
    }
    // Reads the displayed text of a model cell, so formatted numbers such as "1,219.50" compare as
    // shown.
    static QString cell(QTableView* v, int row, int column) {
        return v->model()->index(row, column).data().toString();
    }
    // With twice set, the click is followed by a double-click event at the same point.
    static void clickCell(QAbstractItemView* v, int row, int column, bool twice = false) {
        // Clicks further apart than a double click, so that each one counts on its own.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        const QRect r = v->visualRect(v->model()->index(row, column));
        // A double click is a click followed by the double-click event, as the window system delivers it.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        if (twice) QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(CatalogueDialogTest, SearchesShowsStockAndCollectsPicks) {
    GoodsCatalogueDialog dialog(db());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), u"货品目录"_qs);
    auto* category = control<QComboBox>(&dialog, u"Combo1"_qs);
    EXPECT_EQ(category->currentText(), u"(全部)"_qs);
    QTableView* goods = dialog.goodsGrid();
    // Without a search pattern all three goods are listed; column 0 is hidden.
    ASSERT_EQ(goods->model()->rowCount(), 3);
    EXPECT_EQ(cell(goods, 0, 5), u"8"_qs);
    // Prices are shown with a thousands separator and two decimals.
    EXPECT_EQ(cell(goods, 1, 4), u"1,219.50"_qs);
    EXPECT_EQ(cell(goods, 2, 5), u"0"_qs);  // no stock rows
    EXPECT_TRUE(goods->isColumnHidden(0));

    // A typed beginning becomes a pattern when the box is left.
    auto* code = control<QLineEdit>(&dialog, u"Text1"_qs);
    code->setFocus();
    QTest::keyClicks(code, u"A1"_qs);
    // Moving focus out of the code box turns the typed "A1" into the pattern "A1*".
    goods->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(code->text(), u"A1*"_qs);
    // Command1 searches again with the pattern, which matches only the two A1 styles.
    QTest::mouseClick(control<QPushButton>(&dialog, u"Command1"_qs), Qt::LeftButton);
    ASSERT_EQ(goods->model()->rowCount(), 2);

    // A single click on a style fills the stock grid with its locations.
    clickCell(goods, 0, 1);
    QTableWidget* stock = dialog.stockGrid();
    ASSERT_EQ(stock->rowCount(), 2);
    EXPECT_EQ(stock->item(0, 1)->text(), u"仓库"_qs);
    EXPECT_EQ(stock->item(0, 4)->text(), u"3"_qs);

    // Double-clicking the 门店 stock row adds a pick for A1001 at that location, which becomes pick
    // row 0.
    clickCell(stock, 1, 2, true);  // a stock row picks the goods at that location
    goods->setFocus();
    goods->setCurrentIndex(goods->model()->index(0, 1));
    // Space adds a pick for the current style and moves to the next row, and the stock grid then
    // shows nothing.
    QTest::keyClick(goods, Qt::Key_Space);  // picks A1001 and moves to A1002
    EXPECT_EQ(goods->currentIndex().row(), 1);
    EXPECT_EQ(stock->rowCount(), 0);
    clickCell(goods, 1, 2, true);
    QTableWidget* picks = dialog.pickGrid();
    // Picks: A1001 at 门店, A1001 from the key, and A1002 from the double click.
    ASSERT_EQ(picks->rowCount(), 3);
    EXPECT_EQ(picks->item(0, 3)->text(), u"门店"_qs);
    EXPECT_EQ(picks->item(2, 1)->text(), u"A1002"_qs);

    clickCell(picks, 1, 4);  // the quantity cell opens its edit box
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    QTest::keyClicks(editor, u"3"_qs);
    // The typed digit is in the item without the editor being closed.
    EXPECT_EQ(picks->item(1, 4)->text(), u"3"_qs);  // written at once
    // Removing pick row 0 leaves the A1001 pick with quantity 3 and the A1002 pick with quantity
    // 0.
    clickCell(picks, 0, 1, true);                   // a double click elsewhere removes the pick row
    const QVector<PickRow> rows = dialog.pickRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].code, u"A1001"_qs);
    EXPECT_EQ(rows[0].quantity, 3.0);
    EXPECT_EQ(rows[1].quantity, 0.0);

    // Command2 accepts and hides the dialog.
    QTest::mouseClick(control<QPushButton>(&dialog, u"Command2"_qs), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CatalogueDialogTest, ADoubleClickOnAPickRowsQuantityRemovesTheRow) {
    GoodsCatalogueDialog dialog(db());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTableView* goods = dialog.goodsGrid();
    goods->setFocus();
    goods->setCurrentIndex(goods->model()->index(0, 1));
    // Two presses pick the first two styles in turn.
    QTest::keyClick(goods, Qt::Key_Space);
    QTest::keyClick(goods, Qt::Key_Space);
    QTableWidget* picks = dialog.pickGrid();
    ASSERT_EQ(picks->rowCount(), 2);

    // The first click of the double click opens the edit box over the quantity; the second arrives at
    // whatever is under the pointer then, as the window system delivers it.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    const QPoint at = picks->visualRect(picks->model()->index(0, 4)).center();
    QTest::mouseClick(picks->viewport(), Qt::LeftButton, {}, at);
    QWidget* under = picks->viewport()->childAt(at);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(under)) << "the quantity's edit box is open";
    // The double-click event goes to the open editor, with the point mapped into its coordinates;
    // it still removes pick row 0, leaving A1002.
    QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(picks->viewport(), at));
    QApplication::processEvents();
    ASSERT_EQ(picks->rowCount(), 1);
    EXPECT_EQ(picks->item(0, 1)->text(), u"A1002"_qs);
}

TEST_F(CatalogueDialogTest, CategoryNarrowsTheList) {
    GoodsCatalogueDialog dialog(db());
    auto* category = control<QComboBox>(&dialog, u"Combo1"_qs);
    // The dialog is never shown here; search is called directly after setting the category.
    category->setCurrentText(u"衣"_qs);
    dialog.search();
    ASSERT_EQ(dialog.goodsGrid()->model()->rowCount(), 1);
    EXPECT_EQ(cell(dialog.goodsGrid(), 0, 1), u"B2001"_qs);
    // Command3 closes the dialog as rejected.
    QTest::mouseClick(control<QPushButton>(&dialog, u"Command3"_qs), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(CatalogueDialogTest, BrowserReturnsTheMarkedRowsFirstColumn) {
    db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('K1', '一'), ('K2', NULL)"_qs);
    auto open = [&] {
        auto b = std::make_unique<RecordBrowser>(db());
        // The ? is bound from C_FrmSql_Params; neither K1 nor K2 equals "001", so both rows load,
        // K1 first.
        b->C_FrmStr_Sql =
            u"SELECT JcxxKH.KHBH AS 客户编号, JcxxKH.KHMC AS 客户名称 FROM JcxxKH WHERE KHBH <> ? ORDER BY KHBH"_qs;
        b->C_FrmSql_Params = {u"001"_qs};
        b->load();
        b->show();
        return b;
    };
    auto browser = open();
    EXPECT_EQ(browser->windowTitle(), u"浏览器"_qs);
    QTableWidget* g = browser->grid();
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), u"客户编号"_qs);
    // Grid column 0 is hidden, so the query's columns start at grid column 1.
    EXPECT_TRUE(g->isColumnHidden(0));
    // A NULL name shows as empty text.
    EXPECT_EQ(g->item(1, 2)->text(), QString());
    clickCell(g, 1, 1, true);
    clickCell(g, 0, 1, true);
    // A second double click on row 0 unmarks it, leaving only row 1 marked and coloured.
    clickCell(g, 0, 1, true);  // unmarked again
    EXPECT_EQ(g->item(1, 2)->background().color(), QColor(128, 255, 255));
    EXPECT_EQ(g->item(0, 2)->background().color(), QColor(Qt::white));
    browser->reject();
    // After reject no texts are chosen, though the marks stay and a later confirm still returns
    // K2.
    EXPECT_TRUE(browser->chosenTexts().isEmpty());  // cancel chooses nothing
    browser->confirm();
    EXPECT_EQ(browser->chosenTexts(), QStringList{u"K2"_qs});

    // A fresh browser confirmed with no row marked chooses nothing.
    auto nothingMarked = open();
    nothingMarked->confirm();
    EXPECT_TRUE(nothingMarked->chosenTexts().isEmpty());
}

}  // namespace
}  // namespace jinlv
