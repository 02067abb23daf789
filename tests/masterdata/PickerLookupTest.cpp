/*
 * Tests the lookups behind the master-data pickers and the goods catalogue: finding a customer,
 * supplier or employee by a typed code, loading the employee list, a LookupList over one column of
 * a table, and goods search with stock. Each test writes its rows into StoreTest's database.
 * CatalogueTest adds five goods and stock rows spread over stores and periods, so that search
 * patterns and open-period stock sums can be checked against known numbers.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "masterdata/GoodsCatalogue.h"
#include "masterdata/LookupList.h"
#include "masterdata/PartnerLookup.h"

// Prints QString values quoted in gtest failure output.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::NoticeRecorder;
using test::StoreTest;

// Each finder is tried with a known code, a code containing quotes and an empty code, while a
// NoticeRecorder catches the notices. Customer 001 is found without being inserted here, so it
// already exists in the test database. The known code returns its row without a notice; of the two
// misses, only the quoted code raises the picker's message, with an information icon.
TEST_F(StoreTest, TypedCodesAreLookedUpOrRefusedWithThePickersMessage) {
    db().exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('S1', '厂一')"_qs);
    db().exec(u"INSERT INTO JcxxZY (GZBH, ZYXM, BMMC) VALUES ('E1', '张三', '门市部')"_qs);
    struct Case {
        std::function<std::optional<Row>(const Database&, const QString&)> find;
        QString known, field, value, missingMessage;
    };
    const QList<Case> cases = {
        {FindCustomer, u"001"_qs, u"KHMC"_qs, u"零售客户"_qs,
         u"客户编号尚未记录 ,请在客户档案中添加此客户"_qs},
        {FindSupplier, u"S1"_qs, u"CSMC"_qs, u"厂一"_qs, u"厂商编号尚未记录 ,请在客户档案中添加此客户"_qs},
        {FindEmployee, u"E1"_qs, u"ZYXM"_qs, u"张三"_qs, u"职员编号尚未记录 ,请在职员档案中添加"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missingMessage.toStdString());
        NoticeRecorder notices;
        const auto found = c.find(db(), c.known);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->text(c.field), c.value);
        EXPECT_TRUE(notices.notices.empty());
        EXPECT_FALSE(c.find(db(), u"' OR '1'='1"_qs));
        EXPECT_FALSE(c.find(db(), QString()));  // an empty box is not looked up
        EXPECT_EQ(notices.texts(), QStringList{c.missingMessage});
        EXPECT_EQ(notices.notices.front().icon, NoticeIcon::Information);
    }
}

TEST_F(StoreTest, EmployeeListIsOrderedByCode) {
    db().exec(
        u"INSERT INTO JcxxZY (GZBH, ZYXM, BMMC) VALUES ('E2', '李四', '仓库'), ('E1', '张三', '门市部')"_qs);
    // E2 is inserted first yet comes back second, so the order comes from the query rather than
    // from insertion.
    const RowSet rows = LoadEmployeeList(db());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).text(u"GZBH"_qs), u"E1"_qs);
    EXPECT_EQ(rows.at(1).text(u"BMMC"_qs), u"仓库"_qs);
}

TEST_F(StoreTest, LookupListAddsWithItsKeysAndDeletesOnlyInItsOwnRows) {
    db().exec(u"DELETE FROM FzSpgg"_qs);
    db().exec(
        u"INSERT INTO FzSpgg (SPLB, ID, SPGG) VALUES ('鞋', 1, '38'), ('衣', 1, '38'), ('鞋', 2, ' ')"_qs);
    // The bound WHERE keeps the list to 鞋 rows, so 衣's 38 is never listed.
    const LookupList sizes(db(), u"FzSpgg"_qs, u"SPGG"_qs, WhereClause(u" WHERE SPLB = ?"_qs, {u"鞋"_qs}));
    EXPECT_EQ(sizes.values(), QStringList{u"38"_qs});  // blank values are not listed
    // The add call also carries an entry with an empty field name, and 39 must still be added and
    // listed.
    sizes.add(u"39"_qs, {{u"SPLB"_qs, u"鞋"_qs}, {QString(), u"ignored"_qs}, {u"ID"_qs, 3}});
    EXPECT_EQ(sizes.values(), (QStringList{u"38"_qs, u"39"_qs}));
    // remove deletes 38 only among the 鞋 rows.
    sizes.remove(u"38"_qs);
    EXPECT_EQ(sizes.values(), QStringList{u"39"_qs});
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM FzSpgg WHERE SPGG = '38'"_qs).toInt(),
              1);  // 衣 keeps its 38
    // A table name carrying a second statement must make the constructor throw DbError.
    EXPECT_THROW(LookupList(db(), u"FZJLDW; DROP TABLE BOMPM"_qs, u"JLDW"_qs), DbError);
    // CutToFieldSize keeps the first n characters, and a size of 0 leaves the text whole.
    EXPECT_EQ(CutToFieldSize(u"abcdef"_qs, 4), u"abcd"_qs);
    EXPECT_EQ(CutToFieldSize(u"abcdef"_qs, 0), u"abcdef"_qs);
}

// Seeds five goods, one whose code contains %, and stock rows: three in period 0 for A1001, spread
// over two stores and two colours, and two in period 202611 that stock sums must leave out.
class CatalogueTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        auto goods = [&](const QString& code, const QString& name, const QString& category, double price) {
            db().exec(
                u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB, JG1) VALUES (?, ?, '双', ?, ?)"_qs,
                {code, name, category, price});
        };
        goods(u"A1001"_qs, u"男鞋"_qs, u"鞋"_qs, 199);
        goods(u"A1002"_qs, u"女鞋"_qs, u"鞋"_qs, 219);
        goods(u"A2001"_qs, u"衬衫"_qs, u"衣"_qs, 99);
        goods(u"B%01"_qs, u"百分之百棉"_qs, u"衣"_qs, 59);
        goods(u"C1"_qs, u"旧款"_qs, u"衣"_qs, 10);
        auto stock = [&](int qj, const QString& where, const QString& code, const QString& colour,
                         const QString& size, double in, double out) {
            db().exec(
                u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPYS, SPGG, QCSL, LRSL, LCSL, FPSL) "
                "VALUES (?, ?, ?, ?, ?, 2, ?, ?, 1)"_qs,
                {qj, where, code, colour, size, in, out});
        };
        stock(0, u"门店"_qs, u"A1001"_qs, u"黑"_qs, u"40"_qs, 10, 3);        // 2 + 10 - 3 - 1 = 8
        stock(0, u"门店"_qs, u"A1001"_qs, u"白"_qs, u"41"_qs, 5, 0);         // 6
        stock(0, u"仓库"_qs, u"A1001"_qs, u"黑"_qs, u"40"_qs, 1, 0);         // 2
        stock(202611, u"门店"_qs, u"A1001"_qs, u"黑"_qs, u"40"_qs, 100, 0);  // a closed period: not counted
        stock(202611, u"门店"_qs, u"C1"_qs, u"黑"_qs, u"40"_qs, 100, 0);
    }
    // Runs a search and returns the goods codes in the order the search gives them.
    QStringList codes(const GoodsSearch& s) {
        QStringList out;
        for (const Row& r : SearchGoods(db(), s)) out << r.text(u"PartNumber"_qs);
        return out;
    }
};

// In a code or name pattern, * and ? act as wildcards, while % and quotes match as plain
// characters. Code and name patterns are combined with AND unless the first or flag is set, and
// the category is joined with AND unless its own flag is set. For example, A1* or 衣 returns all
// five goods.
TEST_F(CatalogueTest, SearchMatchesPatternsAndCategoriesAsBoundValues) {
    struct Case {
        const char* name;
        GoodsSearch search;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"everything", {}, {u"A1001"_qs, u"A1002"_qs, u"A2001"_qs, u"B%01"_qs, u"C1"_qs}},
        {"code beginning", {u"A1*"_qs}, {u"A1001"_qs, u"A1002"_qs}},
        {"single-character wildcard", {u"A?001"_qs}, {u"A1001"_qs, u"A2001"_qs}},
        {"no wildcard is an exact code", {u"A1"_qs}, {}},
        {"percent sign is a character", {u"%"_qs}, {}},
        {"percent sign inside a code", {u"B%*"_qs}, {u"B%01"_qs}},
        {"quote", {u"A1' OR '1'='1"_qs}, {}},
        {"code and name", {u"A*"_qs, u"女*"_qs}, {u"A1002"_qs}},
        {"code or name", {u"A2*"_qs, u"女*"_qs, true}, {u"A1002"_qs, u"A2001"_qs}},
        {"category alone", {{}, {}, false, u"鞋"_qs}, {u"A1001"_qs, u"A1002"_qs}},
        {"pattern and category", {u"A*"_qs, {}, false, u"衣"_qs}, {u"A2001"_qs}},
        {"pattern or category",
         {u"A1*"_qs, {}, false, u"衣"_qs, true},
         {u"A1001"_qs, u"A1002"_qs, u"A2001"_qs, u"B%01"_qs, u"C1"_qs}},
        {"code or name, and category", {u"A1*"_qs, u"衬*"_qs, true, u"衣"_qs}, {u"A2001"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codes(c.search), c.expected);
    }
    // BOMPM must still exist after the quoted case has run.
    EXPECT_TRUE(db().tableExists(u"BOMPM"_qs));
}

// KYKC for a goods item sums its open-period rows: A1001 is 8 + 6 + 2 = 16. The 202611 rows add
// nothing, so C1 shows 0, as A1002 does with no stock rows at all.
TEST_F(CatalogueTest, StockIsTheOpenPeriodsQuantityAndGoodsWithoutStockShowZero) {
    const RowSet rows = SearchGoods(db(), {});
    QHash<QString, QString> stock;
    for (const Row& r : rows) stock.insert(r.text(u"PartNumber"_qs), StockText(r.value(u"KYKC"_qs)));
    EXPECT_EQ(stock.value(u"A1001"_qs), u"16"_qs);
    EXPECT_EQ(stock.value(u"A1002"_qs), u"0"_qs);  // no stock rows at all
    EXPECT_EQ(stock.value(u"C1"_qs), u"0"_qs);     // rows of a closed period only
    EXPECT_EQ(rows.at(0).text(u"PartName"_qs), u"男鞋"_qs);
    EXPECT_EQ(rows.at(0).number(u"JG1"_qs), 199.0);

    // GoodsStock gives A1001 one line per period-0 row, split by store, colour and size, in the
    // order listed.
    const RowSet detail = GoodsStock(db(), u"A1001"_qs);
    ASSERT_EQ(detail.size(), 3);
    QStringList lines;
    for (const Row& r : detail)
        lines << r.text(u"HWMC"_qs) + u'/' + r.text(u"SPYS"_qs) + u'/' + r.text(u"SPGG"_qs) + u'=' +
                     StockText(r.value(u"KYKC"_qs));
    EXPECT_EQ(lines, (QStringList{u"仓库/黑/40=2"_qs, u"门店/白/41=6"_qs, u"门店/黑/40=8"_qs}));
    // The category list starts with the all-categories entry (全部).
    EXPECT_EQ(GoodsCategories(db()).first(), u"(全部)"_qs);
}

}  // namespace
}  // namespace jinlv
