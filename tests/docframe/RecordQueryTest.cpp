/*
 * Checks how query conditions are built from rows the operator fills in, and how a RecordQuery
 * fills, sorts and marks its grid. ComposeCondition turns each row into SQL text with ?
 * placeholders plus a list of bound values. A row holds a field caption, an operator word and a
 * typed value. When a value does not fit its field, ComposeCondition returns an error naming that
 * field instead. WhereClause::narrowedBy adds a new condition to an existing clause and keeps each
 * side in parentheses. The fixture stores customer names that contain quotes, SQL words and
 * percent signs. It then runs conditions through open, fill and cellText to show that these names
 * match only as plain data.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "docframe/ConditionComposer.h"
#include "docframe/RecordQuery.h"

// Lets gtest show QString values in failure messages as quoted UTF-8 text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::NoticeRecorder;
using test::StoreTest;

// A condition names a field as the table caption, a dot and the field caption. For example,
// 客户.客户名称 resolves to JcxxKh.KHMC through the first entry. The last element of each entry is the
// field type, which decides the operators and value parsing allowed.
const QVector<QueryColumn> kColumns = {
    {u"KHMC"_qs, u"客户名称"_qs, u"JcxxKh"_qs, u"客户"_qs, FieldText},
    {u"HKHJ"_qs, u"货款合计"_qs, u"Xs_xsd"_qs, u"销售单"_qs, FieldCurrency},
    {u"KPRQ"_qs, u"开票日期"_qs, u"Xs_xsd"_qs, u"销售单"_qs, FieldDate},
    {u"SH"_qs, u"已审核"_qs, u"FzCw_Pzk"_qs, u"收款单"_qs, FieldYesNo},
};

// Each row is joined to the next by its own connector. Row 1 has none and adds OR before row 2.
// Row 2 carries 并且 and adds AND before row 3. The number text 100 binds as 100.0. The #-delimited
// range splits into two QDate values for BETWEEN. The last row has no value, so it is left out
// without any error.
TEST(ConditionComposer, RowsAreJoinedByThePreviousRowsConnectorAndValuesAreBound) {
    const Dialect sqlite(Engine::Sqlite);
    const QVector<ConditionRow> rows = {
        {u"客户.客户名称"_qs, u"类似"_qs, u"张"_qs},
        {u"销售单.货款合计"_qs, u"大于"_qs, u"100"_qs, u"并且"_qs},
        {u"销售单.开票日期"_qs, u"在...期间"_qs, u"#2004/1/1# AND #2004/12/31#"_qs},
        {u"销售单.货款合计"_qs, u"小于等于"_qs, QString()},  // incomplete: left out
    };
    const ComposedCondition c = ComposeCondition(kColumns, rows, sqlite);
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    EXPECT_EQ(
        c.text,
        u"( JcxxKh.KHMC LIKE ? ESCAPE '\\') OR ( Xs_xsd.HKHJ > ?) AND ( Xs_xsd.KPRQ BETWEEN ? AND ?)"_qs);
    EXPECT_EQ(c.params, (QVariantList{u"张"_qs, 100.0, QDate(2004, 1, 1), QDate(2004, 12, 31)}));

    // An empty row and a row without a value both compose to empty text.
    EXPECT_TRUE(ComposeCondition(kColumns, {{}, {u"客户.客户名称"_qs, u"类似"_qs, QString()}}, sqlite)
                    .text.isEmpty());
    // The allowed operators depend on the field type. Numbers get six comparisons, text gets only
    // 类似 (LIKE), and dates get only the 在...期间 range.
    EXPECT_EQ(OperatorsForType(FieldNumber), (QStringList{u"等于"_qs, u"不等于"_qs, u"大于"_qs, u"小于"_qs,
                                                          u"大于等于"_qs, u"小于等于"_qs}));
    EXPECT_EQ(OperatorsForType(FieldText), QStringList{u"类似"_qs});
    EXPECT_EQ(OperatorsForType(FieldDate), QStringList{u"在...期间"_qs});
}

// Each bad value is refused with a message that names the field by its captions. The cases are:
// text that is not a number, a single date, an impossible date such as 2004/02/30, a yes/no word
// other than 是 or 否, an operator the text type does not allow, and a field reference that matches
// no column. That last reference is quoted back whole in the message.
TEST(ConditionComposer, AValueThatDoesNotFitItsFieldIsRefusedNamingTheField) {
    const Dialect pg(Engine::Postgres);
    struct Case {
        ConditionRow row;
        QString error;
    };
    const QList<Case> cases = {
        {{u"销售单.货款合计"_qs, u"大于"_qs, u"100 OR 1=1"_qs}, u"字段“销售单.货款合计”的值应为数字"_qs},
        {{u"销售单.开票日期"_qs, u"在...期间"_qs, u"2004/01/01"_qs},
         u"字段“销售单.开票日期”的值应为两个日期，例如 2004/01/01 AND 2004/12/31"_qs},
        {{u"销售单.开票日期"_qs, u"在...期间"_qs, u"2004/02/30 AND 2004/03/01"_qs},
         u"字段“销售单.开票日期”的值应为两个日期，例如 2004/01/01 AND 2004/12/31"_qs},
        {{u"收款单.已审核"_qs, u"等于"_qs, u"也许"_qs}, u"字段“收款单.已审核”的值应为“是”或“否”"_qs},
        {{u"客户.客户名称"_qs, u"大于"_qs, u"张"_qs}, u"字段“客户.客户名称”不能使用运算符“大于”"_qs},
        {{u"客户.KHMC; DROP TABLE JcxxKh"_qs, u"类似"_qs, u"张"_qs},
         u"“客户.KHMC; DROP TABLE JcxxKh”不是本查询的字段"_qs},
    };
    // Each case is composed alone with the Postgres dialect, and only the error text is compared.
    for (const Case& c : cases) {
        const ComposedCondition out = ComposeCondition(kColumns, {c.row}, pg);
        EXPECT_EQ(out.error, c.error);
    }
    // Thousands separators and a yes/no word are read as their values.
    const ComposedCondition ok = ComposeCondition(
        kColumns,
        {{u"销售单.货款合计"_qs, u"等于"_qs, u"1,234.5"_qs}, {u"收款单.已审核"_qs, u"不等于"_qs, u"是"_qs}},
        pg);
    // The separator in 1,234.5 is dropped, so it binds as 1234.5. 是 binds as true, and 不等于 becomes
    // <>.
    EXPECT_EQ(ok.params, (QVariantList{1234.5, true}));
    EXPECT_EQ(ok.text, u"( Xs_xsd.HKHJ = ?) OR ( FzCw_Pzk.SH <> ?)"_qs);
}

// The base WHERE keyword is rewritten as Where, and each side is wrapped in its own parentheses
// joined by And. Because of this, the OR inside the added text groups only its own terms.
// Parameters are appended in order: x, 1, then 2. Narrowing an empty clause just wraps the new
// text.
TEST(WhereClause, NarrowingKeepsEachSideGrouped) {
    const WhereClause base(u" WHERE Xs_xsd.XSZT = 0 AND Xs_xsd.XSLB = 0 "_qs);
    const WhereClause once = base.narrowedBy(u"( A LIKE ?) OR ( B > ?)"_qs, {u"x"_qs, 1});
    EXPECT_EQ(once.text, u" Where (Xs_xsd.XSZT = 0 AND Xs_xsd.XSLB = 0) And (( A LIKE ?) OR ( B > ?)) "_qs);
    const WhereClause twice = once.narrowedBy(u"( C = ?)"_qs, {2});
    EXPECT_EQ(twice.params, (QVariantList{u"x"_qs, 1, 2}));
    EXPECT_TRUE(twice.text.startsWith(u" Where ((Xs_xsd.XSZT"_qs));
    EXPECT_EQ(WhereClause().narrowedBy(u"( C = ?)"_qs, {2}).text, u" Where (( C = ?)) "_qs);
}

// Adds seven customers beside the one the base store already holds, which is why the table later
// counts 8 rows.
class RecordQueryTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        const QStringList names{u"O'Brien"_qs,
                                u"'; DROP TABLE JcxxKh; --"_qs,
                                u"x' UNION SELECT USENAME, KEY FROM FZUSE --"_qs,
                                u"100%"_qs,
                                u"1000"_qs,
                                u"张三"_qs,
                                u"张四"_qs};
        // Because i is pre-incremented, the codes run H1 to H7 and the short names (8 − i) run 简7
        // down to 简1.
        int i = 0;
        for (const QString& n : names)
            db().exec(u"INSERT INTO JcxxKh (KHBH, KHMC, KHJC) VALUES (?, ?, ?)"_qs,
                      {u"H%1"_qs.arg(++i), n, u"简%1"_qs.arg(8 - i)});
    }
    // The customer names a condition on 客户名称 finds.
    QStringList namesMatching(const QString& value) {
        // Opens the customer query by name and builds one LIKE condition on the customer name in
        // the store's own dialect. It then narrows an empty WHERE with that condition. Column 3 of
        // each filled row is the name. A fill that fails returns an empty list, which looks the
        // same as no match.
        RecordQuery q(db());
        q.open(u"客户信息查询"_qs);
        const ComposedCondition c =
            ComposeCondition(q.RS_Cx(), {{u"客户.客户名称"_qs, u"类似"_qs, value}}, db().dialect());
        EXPECT_TRUE(c.ok());
        QStringList out;
        if (!q.fill(WhereClause().narrowedBy(c.text, c.params), u" ORDER BY JcxxKh.KHBH"_qs)) return out;
        for (int r = 0; r < q.rowCount(); ++r) out << q.cellText(r, 3);
        return out;
    }
};

// Each name made of quotes, comment marks, UNION or DROP text matches exactly its own row. The
// pattern follows the condition's own rules: % is taken literally, * matches any run of
// characters, ? matches one character, and nothing is added to the pattern. So 张 alone finds
// neither 张三 nor 张四. Afterwards the table still exists and still holds all eight rows.
TEST_F(RecordQueryTest, HostileValuesAreMatchedAsData) {
    NoticeRecorder notices;
    const QStringList hostile{u"O'Brien"_qs, u"'; DROP TABLE JcxxKh; --"_qs,
                              u"x' UNION SELECT USENAME, KEY FROM FZUSE --"_qs, u"100%"_qs};
    for (const QString& value : hostile) EXPECT_EQ(namesMatching(value), QStringList{value});
    EXPECT_EQ(namesMatching(u"%"_qs), QStringList());  // '%' is a character, not a wildcard
    EXPECT_EQ(namesMatching(u"张*"_qs), (QStringList{u"张三"_qs, u"张四"_qs}));
    EXPECT_EQ(namesMatching(u"张"_qs), QStringList());  // no wildcard is added
    EXPECT_EQ(namesMatching(u"10?%"_qs), QStringList{u"100%"_qs});
    EXPECT_TRUE(db().tableExists(u"JcxxKh"_qs));
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM JcxxKh"_qs).toInt(), 8);
}

// The sales header query shows a running number first, then the selected columns. Dates are shown
// as yyyy/MM/dd, money with thousands separators and two decimals, and a missing value as an empty
// cell. A fill that finds nothing and an unknown query name each return false and raise one
// notice, in that order.
TEST_F(RecordQueryTest, GridShowsTheQueryColumnsFormattedAndTellsWhenEmpty) {
    db().exec(u"INSERT INTO Xs_xsd (XSDH, XSLB, KHBH, KPRQ, HKHJ) VALUES ('XS1', 0, 'H1', ?, 1234.5)"_qs,
              {QDate(2004, 2, 9)});
    RecordQuery q(db());
    q.open(u"销售发货主表"_qs);
    EXPECT_EQ(q.headers().mid(0, 5),
              (QStringList{u"序号"_qs, u"单据编号"_qs, u"开票日期"_qs, u"客户编号"_qs, u"客户名称"_qs}));
    EXPECT_EQ(q.columnCount(), 14);  // 13 selected columns and the number
    ASSERT_TRUE(q.fill(WhereClause(), u" ORDER BY Xs_xsd.XSDH"_qs));
    EXPECT_EQ(q.cellText(0, 0), u"1"_qs);
    EXPECT_EQ(q.cellText(0, 2), u"2004/02/09"_qs);
    EXPECT_EQ(q.cellText(0, 4), u"O'Brien"_qs);
    EXPECT_EQ(q.cellText(0, 7), u"1,234.50"_qs);
    EXPECT_EQ(q.cellText(0, 8), QString());  // empty value, empty cell

    NoticeRecorder notices;
    EXPECT_FALSE(q.fill(WhereClause(u" WHERE Xs_xsd.XSDH = ?"_qs, {u"none"_qs}), QString()));
    EXPECT_EQ(q.rowCount(), 0);
    RecordQuery unknown(db());
    unknown.open(u"没有这个查询"_qs);
    EXPECT_FALSE(unknown.fill(WhereClause(), QString()));
    EXPECT_EQ(notices.texts(), (QStringList{u"无查询记录"_qs, u"请选择显示项目"_qs}));
}

// sort takes a column and a mode, and a negative column or mode is refused with a notice. Mode 1
// puts number texts before other texts, and mode 2 is its descending form. Modes 3 and 4 sort by
// numeric value, ascending and descending. Whole rows move, so the running number in column 0
// stays with its record.
TEST_F(RecordQueryTest, SortingReordersTheGridButRowsKeepTheirRecords) {
    RecordQuery q(db());
    q.open(u"客户信息查询"_qs);
    ASSERT_TRUE(q.fill(WhereClause(), u" ORDER BY JcxxKh.KHBH"_qs));  // 001, H1 … H7
    auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r) out << q.cellText(r, c);
        return out;
    };
    NoticeRecorder notices;
    EXPECT_FALSE(q.sort(-1, 1));
    EXPECT_FALSE(q.sort(1, -1));
    EXPECT_EQ(notices.texts(), (QStringList{u"请选择排序的方式或字段"_qs, u"请选择排序的方式或字段"_qs}));

    ASSERT_TRUE(q.sort(1, 2));  // 一般降序 on 客户编号
    EXPECT_EQ(column(1).first(), u"H7"_qs);
    EXPECT_EQ(column(0).first(), u"8"_qs);  // the number travels with its record
    // The top row shows number 8 while recordAt returns 7, so recordAt counts from zero.
    EXPECT_EQ(q.recordAt(0), 7);
    ASSERT_TRUE(q.sort(2, 3));  // 数值升序 on 客户简称: "简7" … are not numbers, so all count 0 and stay
    EXPECT_EQ(column(1).first(), u"H7"_qs);
    q.sort(3, 1);  // generic: numbers before texts
    EXPECT_EQ(column(3).mid(0, 2), (QStringList{u"1000"_qs, u"'; DROP TABLE JcxxKh; --"_qs}));
    q.sort(0, 4);  // 数值降序 on the numbers
    EXPECT_EQ(column(0).mid(0, 3), (QStringList{u"8"_qs, u"7"_qs, u"6"_qs}));
}

// A row counts as marked only after a second toggle. The first toggle blanks column 0, the second
// shows S, and a third clears the mark again. Marked results follow the current grid order. After
// the descending number sort, row 0 is record 8 (H7) and row 2 is record 6 (H5).
TEST_F(RecordQueryTest, MarkingNeedsTwoClicksAndResultsFollowTheGridOrder) {
    RecordQuery q(db());
    q.open(u"客户信息查询"_qs);
    ASSERT_TRUE(q.fill(WhereClause(), u" ORDER BY JcxxKh.KHBH"_qs));
    q.sort(0, 4);  // last record on top
    q.toggleMark(0);
    EXPECT_EQ(q.cellText(0, 0), QString());
    EXPECT_TRUE(q.markedRecords().isEmpty());  // clicked once: not selected
    q.toggleMark(0);
    q.toggleMark(2);
    q.toggleMark(2);
    EXPECT_EQ(q.cellText(0, 0), u"S"_qs);
    EXPECT_EQ(q.markedRecords(), (QList<int>{8, 6}));
    EXPECT_EQ(q.markedFirstColumnTexts(), (QStringList{u"H7"_qs, u"H5"_qs}));
    q.toggleMark(0);  // a marked row is cleared again
    EXPECT_EQ(q.markedRecords(), QList<int>{6});
}

}  // namespace
}  // namespace jinlv
