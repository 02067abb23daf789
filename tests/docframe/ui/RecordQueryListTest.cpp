/*
 * Exercises the record query list dialog and its condition builder through the widgets a user
 * touches. The fixture seeds four customers, opens a list in a given mode over a base WHERE
 * clause, and drives the grid with real mouse clicks and keys. Results are read back through
 * chosenRecords, chosenTexts, selectedRow, the BrushCx signal, and column 1 of the grid model,
 * which holds the customer code. Condition answers are queued with answerConditions before
 * openConditions runs, because the handler fires when the builder dialog appears.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "docframe/ui/ConditionBuilder.h"
#include "docframe/ui/RecordQueryList.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

using Mode = RecordQueryList::Mode;

class QueryListTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Odd i gets a 张 name and even i a 李 name, so K1 and K3 are 张 and K2 and K4 are 李; the
        // condition test depends on this split.
        for (int i = 1; i <= 4; ++i)
            db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES (?, ?)"_qs,
                      {u"K%1"_qs.arg(i), i % 2 ? u"张%1"_qs.arg(i) : u"李%1"_qs.arg(i)});
    }
    // Cur_WHERE and Old_Where both receive the base clause before load(); the condition test
    // expects an empty condition set to put Cur_WHERE back to this base.
    std::unique_ptr<RecordQueryList> openList(RecordQueryList::Mode mode, const WhereClause& where = {}) {
        auto list = std::make_unique<RecordQueryList>(db());
        list->CXMC = u"客户信息查询"_qs;
        list->Cur_WHERE = where;
        list->Old_Where = where;
        list->F_Order = u"  ORDER BY JCXXKH.KHBH "_qs;
        list->mode = mode;
        list->load();
        list->show();
        return list;
    }
    static QTableView* grid(RecordQueryList& l) { return control<QTableView>(&l, u"MSFlexGrid1"_qs); }
    // Clicks the centre of the code cell (column 1), so the view receives a genuine mouse click
    // rather than a programmatic selection.
    static void clickRow(RecordQueryList& l, int row) {
        QTableView* g = grid(l);
        const QRect cell = g->visualRect(g->model()->index(row, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Returns the codes in displayed order, so the result reflects any sort applied to the grid.
    static QStringList codes(RecordQueryList& l) {
        QStringList out;
        for (int r = 0; r < grid(l)->model()->rowCount(); ++r)
            out << grid(l)->model()->index(r, 1).data().toString();
        return out;
    }
    // Fills the condition builder's rows and confirms it.
    void answerConditions(QList<QStringList> rows) {
        // Text r,c is written to grid column c+1, so builder column 0 is never touched here. An
        // empty string leaves the cell as the builder initialised it.
        modals.expect<ConditionBuilder>([rows](ConditionBuilder* b) {
            QTableWidget* g = b->grid();
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c)
                    if (!rows[r][c].isEmpty()) g->item(r, c + 1)->setText(rows[r][c]);
            b->confirm();
        });
    }
};

TEST_F(QueryListTest, ShowsTheColumnsOfTheQueryAndTheSortLists) {
    auto list = openList(Mode::ChooseOne);
    EXPECT_EQ(list->windowTitle(), u"单项查询"_qs);
    EXPECT_EQ(grid(*list)->model()->headerData(1, Qt::Horizontal).toString(), u"客户编号"_qs);
    // Five rows: the 001 customer already in the test database, followed by the four seeded ones.
    EXPECT_EQ(codes(*list), (QStringList{u"001"_qs, u"K1"_qs, u"K2"_qs, u"K3"_qs, u"K4"_qs}));
    auto* methods = control<QComboBox>(list, u"Combo2"_qs);
    auto* fields = control<QComboBox>(list, u"Combo3"_qs);
    // Nine sort methods, with 无 selected by default; sort field 1 combined with method 2 puts K4
    // first.
    EXPECT_EQ(methods->count(), 9);
    EXPECT_EQ(methods->currentText(), u"无"_qs);
    EXPECT_EQ(fields->itemText(0), u"序号"_qs);
    fields->setCurrentIndex(1);
    methods->setCurrentIndex(2);
    QTest::mouseClick(control<QPushButton>(list, u"CmdSort"_qs), Qt::LeftButton);
    EXPECT_EQ(codes(*list).first(), u"K4"_qs);
    // A pick after sorting returns the record's own position in the result, not the grid row.
    clickRow(*list, 0);
    // K4 is the fifth record of the unsorted result (001, K1, K2, K3, K4), so chosenRecords is
    // 1-based. RS_SC().at(4) is 0-based and reaches the same record.
    EXPECT_EQ(list->chosenRecords(), QList<int>{5});
    EXPECT_EQ(list->RS_SC().at(4).text(u"KHBH"_qs), u"K4"_qs);
}

TEST_F(QueryListTest, ModeTwoAndThreeReturnTheRowsMarkedWithTwoClicks) {
    auto list = openList(Mode::MarkRecords);
    // Row 1 is clicked twice and is marked; row 3 is clicked once and is not. Row 1 holds K1,
    // which is record 2.
    clickRow(*list, 1);
    clickRow(*list, 1);
    clickRow(*list, 3);
    list->confirm();
    EXPECT_EQ(list->chosenRecords(), QList<int>{2});

    auto texts = openList(Mode::MarkTexts);
    clickRow(*texts, 2);
    clickRow(*texts, 2);
    clickRow(*texts, 4);
    clickRow(*texts, 4);
    texts->confirm();
    EXPECT_EQ(texts->chosenTexts(), (QStringList{u"K2"_qs, u"K4"_qs}));
}

// The base excludes 001. The first answer (name like 张* or name like 李2, joined by the default
// connector) leaves K1, K2 and K3.
TEST_F(QueryListTest, ConditionsNarrowStepByStepAndAnEmptyConditionRestoresTheBase) {
    const WhereClause base(u" WHERE JcxxKh.KHBH <> ?"_qs, {u"001"_qs});
    auto list = openList(Mode::RaiseBrushCx, base);
    int brushed = 0;
    QObject::connect(list.get(), &RecordQueryList::BrushCx, [&] { ++brushed; });
    answerConditions(
        {{u"客户.客户名称"_qs, u"类似"_qs, u"张*"_qs}, {u"客户.客户名称"_qs, u"类似"_qs, u"李2"_qs}});
    list->openConditions();
    EXPECT_EQ(codes(*list), (QStringList{u"K1"_qs, u"K2"_qs, u"K3"_qs}));
    // The fourth text of the first row, 并且, joins the two rows with AND, so only K3 matches both
    // K? and *3.
    answerConditions({{u"客户.客户编号"_qs, u"类似"_qs, u"K?"_qs, u"并且"_qs},
                      {u"客户.客户名称"_qs, u"类似"_qs, u"*3"_qs}});
    list->openConditions();
    EXPECT_EQ(codes(*list), QStringList{u"K3"_qs});
    // With no conditions, all four seeded customers return and Cur_WHERE equals the base again.
    // Clicking grid row 2 then raises BrushCx once, and selectedRow reports 3 because it is
    // 1-based.
    answerConditions({});
    list->openConditions();
    EXPECT_EQ(codes(*list), (QStringList{u"K1"_qs, u"K2"_qs, u"K3"_qs, u"K4"_qs}));
    EXPECT_EQ(list->Cur_WHERE, base);
    clickRow(*list, 2);
    EXPECT_EQ(brushed, 1);
    EXPECT_EQ(list->selectedRow(), 3);
}

// 职员.工资 is not among the query's columns, so it gets no operators. A date field offers only the
// between operator. A single date is refused with a message and BO_CX stays false; two dates are
// accepted and the clause keeps placeholders.
TEST_F(QueryListTest, ConditionBuilderRefusesAValueThatDoesNotFitAndOffersOperatorsByType) {
    ConditionBuilder builder(db().dialect());
    builder.RS_Cx = LoadQueryColumns(db(), u"职员信息查询"_qs);
    builder.IniBank();
    EXPECT_EQ(builder.windowTitle(), u"查询条件"_qs);
    QTableWidget* g = builder.grid();
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, ConditionBuilder::Connector)->text(), u"或者"_qs);
    g->item(0, ConditionBuilder::Field)->setText(u"职员.工资"_qs);  // not a selected column
    EXPECT_TRUE(builder.operatorsForRow(0).isEmpty());
    g->item(0, ConditionBuilder::Field)->setText(u"职员.到职日期"_qs);
    EXPECT_EQ(builder.operatorsForRow(0), QStringList{u"在...期间"_qs});
    EXPECT_EQ(g->rowCount(), 2);  // a field chosen in the last row opens the next one
    EXPECT_EQ(g->item(1, ConditionBuilder::Connector)->text(), u"或者"_qs);
    g->item(0, ConditionBuilder::Operator)->setText(u"在...期间"_qs);
    g->item(0, ConditionBuilder::Value)->setText(u"2004/01/01"_qs);
    builder.confirm();
    EXPECT_FALSE(builder.BO_CX);
    EXPECT_EQ(messages(),
              QStringList{u"字段“职员.到职日期”的值应为两个日期，例如 2004/01/01 AND 2004/12/31"_qs});
    g->item(0, ConditionBuilder::Value)->setText(u"2004/01/01 AND 2004/12/31"_qs);
    builder.confirm();
    EXPECT_TRUE(builder.BO_CX);
    EXPECT_EQ(builder.Str_PWhere.text, u"( JcxxZY.GYRQ BETWEEN ? AND ?)"_qs);
}

// Both Return and Enter on grid row 2 choose record 3 and accept the dialog; no message may be
// shown, so the sort button must not take the key.
TEST_F(QueryListTest, EnterChoosesTheRowUnderTheCursorNotTheSortButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto list = openList(Mode::ChooseOne);
        QApplication::setActiveWindow(list.get());
        QTableView* g = grid(*list);
        g->setFocus();
        g->setCurrentIndex(g->model()->index(2, 1));
        QTest::keyClick(g, key);
        EXPECT_EQ(list->chosenRecords(), QList<int>{3});
        EXPECT_EQ(list->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(modals.told().isEmpty()) << messages().join(u" | "_qs).toStdString();

    // The navigator's mode: Enter raises BrushCx on the row.
    auto list = openList(Mode::RaiseBrushCx);
    int brushed = 0;
    QObject::connect(list.get(), &RecordQueryList::BrushCx, [&] { ++brushed; });
    grid(*list)->setFocus();
    grid(*list)->setCurrentIndex(grid(*list)->model()->index(1, 1));
    QTest::keyClick(grid(*list), Qt::Key_Return);
    EXPECT_EQ(brushed, 1);
    EXPECT_EQ(list->selectedRow(), 2);
}

TEST_F(QueryListTest, ColumnsFitTheirContentsAndCodedColumnsShowTheirWords) {
    // XB true and false must appear as 男 and 女 in the column captioned 性别.
    db().exec(u"INSERT INTO JcxxZY (GZBH, ZYXM, XB) VALUES ('E1', '张三丰', ?), ('E2', '李四', ?)"_qs,
              {true, false});
    auto list = std::make_unique<RecordQueryList>(db());
    list->CXMC = u"职员信息查询"_qs;
    list->F_Order = u" ORDER BY JcxxZY.GZBH"_qs;
    list->mode = RecordQueryList::Mode::ChooseOne;
    list->show();
    list->load();
    QTableView* g = grid(*list);
    QAbstractItemModel* m = g->model();
    int sex = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == u"性别"_qs) sex = c;
    ASSERT_GE(sex, 0);
    EXPECT_EQ(m->index(0, sex).data().toString(), u"男"_qs);
    EXPECT_EQ(m->index(1, sex).data().toString(), u"女"_qs);

    // Every column must be at least as wide as its caption and every cell text, and together the
    // columns must fill the viewport to within 2 pixels.
    int total = 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        SCOPED_TRACE(m->headerData(c, Qt::Horizontal).toString().toStdString());
        total += g->columnWidth(c);
        const int needed = g->fontMetrics().horizontalAdvance(m->headerData(c, Qt::Horizontal).toString());
        EXPECT_GE(g->columnWidth(c), needed) << "the caption is not cut";
        for (int r = 0; r < m->rowCount(); ++r)
            EXPECT_GE(g->columnWidth(c),
                      g->fontMetrics().horizontalAdvance(m->index(r, c).data().toString()));
    }
    EXPECT_GE(total, g->viewport()->width() - 2) << "no empty third of the grid";
}

TEST_F(QueryListTest, EveryChoiceFromTheFieldListAppendsARow) {
    ConditionBuilder builder(db().dialect());
    builder.RS_Cx = LoadQueryColumns(db(), u"职员信息查询"_qs);
    builder.IniBank();
    builder.show();
    QApplication::setActiveWindow(&builder);
    QTableWidget* g = builder.grid();
    const QString field = builder.fieldCaptions().first();
    // Picks a field through the Combo1 editor inside the grid. Return commits the choice. Flushing
    // DeferredDelete destroys the closed editor, so the next editItem creates a fresh Combo1.
    auto choose = [&](int row) {
        g->setCurrentCell(row, ConditionBuilder::Field);
        g->editItem(g->item(row, ConditionBuilder::Field));
        auto* list = control<QComboBox>(g, u"Combo1"_qs);
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->findText(field));
        QTest::keyClick(list, Qt::Key_Return);  // the view commits and closes the list after the key
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    choose(0);
    EXPECT_EQ(g->rowCount(), 2);
    // Choosing the same field again on row 0 still appends a row, and each new row starts with the
    // 或者 connector.
    choose(0);
    EXPECT_EQ(g->rowCount(), 3) << "the same field chosen again adds a row too";
    EXPECT_EQ(g->item(0, ConditionBuilder::Field)->text(), field);
    EXPECT_EQ(g->item(2, ConditionBuilder::Connector)->text(), u"或者"_qs);
}

}  // namespace
}  // namespace jinlv
