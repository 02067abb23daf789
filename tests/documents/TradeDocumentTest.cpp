/*
 * Checks the header rules shared by the four goods document kinds: the required-partner check and
 * its message for each kind, the header fields each kind writes, and the list filters each screen
 * runs against the sales and purchase header tables. The kKinds table pins each kind's code,
 * partner, status and kind fields, kind value and purchase flag. Each test walks that table under
 * SCOPED_TRACE, so a wrong row in the screens' own setup fails under that kind's code.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "documents/TradeHeaderFields.h"
#include "store/Database.h"

// Lets gtest show QString values in failure output as quoted UTF-8 text instead of raw object
// bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv {
namespace {

using test::StoreTest;

// What each goods document screen must be, written out here so that a wrong row of the screens' table fails.
struct KindCase {
    DocumentKind kind;
    const char* code;
    const char* partnerField;
    const char* statusField;
    const char* kindField;
    // The value expected in kindField: 0 for the forward document and 1 for its return, in both
    // tables.
    int kindValue;
    // Chooses JHDH over XSDH as the number column in the list test, and decides whether an empty
    // remark is expected to be written.
    bool purchase;
};
// Sales and sales returns share their partner, status and kind fields, and so do the two purchase
// kinds; within each pair only kindValue tells a document from its return.
const KindCase kKinds[] = {
    {DocumentKind::Sale, "XS", "KHBH", "XSZT", "XSLB", 0, false},
    {DocumentKind::SalesReturn, "XT", "KHBH", "XSZT", "XSLB", 1, false},
    {DocumentKind::PurchaseReceipt, "JH", "CSBH", "JHZT", "JHLB", 0, true},
    {DocumentKind::PurchaseReturn, "JT", "CSBH", "JHZT", "JHLB", 1, true},
};

// Scans the field list in order and returns the first value written under the name. A field the
// list lacks yields the marker text "(absent)", which lets a test tell a field that was left out
// from one written empty.
QVariant fieldOf(const FieldValues& v, const QString& name) {
    for (const auto& [field, value] : v)
        if (field == name) return value;
    return QVariant(u"(absent)"_qs);
}

// A partner code of blanks must count as empty, so the check trims it. The message names the
// customer for both sales kinds and the supplier for the purchase kinds, with a warning icon.
TEST(TradeHeaderFields, APartnerIsRequiredWithEachScreensMessage) {
    TradeHeaderInput in;
    in.partnerCode = u"  "_qs;
    EXPECT_EQ(CheckTradeHeader(TradeSetupFor(DocumentKind::Sale), in).text(), u"客户编号不能为空"_qs);
    EXPECT_EQ(CheckTradeHeader(TradeSetupFor(DocumentKind::Sale), in).icon(), NoticeIcon::Warning);
    EXPECT_EQ(CheckTradeHeader(TradeSetupFor(DocumentKind::SalesReturn), in).text(), u"客户编号不能为空"_qs);
    EXPECT_EQ(CheckTradeHeader(TradeSetupFor(DocumentKind::PurchaseReturn), in).text(),
              u"厂商编号不能为空"_qs);
    in.partnerCode = u"001"_qs;
    EXPECT_TRUE(CheckTradeHeader(TradeSetupFor(DocumentKind::PurchaseReceipt), in).ok());
}

// Builds the header fields once per kind from the same input, then checks the fields that differ
// by kind and those all kinds share.
TEST(TradeHeaderFields, EachKindWritesItsDiscriminatorAndTheReferenceCutTo15) {
    TradeHeaderInput in;
    in.partnerCode = u"001"_qs;
    // A 20-character reference; FPHM must keep only its first 15 characters.
    in.reference = u"12345678901234567890"_qs;
    // 1234500 units must come back as 123.45 in JSHJ.
    in.total = Money::fromUnits(1234500);
    in.enteringOperator = u"System"_qs;
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.code);
        // Approval and the edit guard read the status from the kinds' table.
        EXPECT_EQ(KindInfo(k.kind).statusField, QString::fromLatin1(k.statusField));
        EXPECT_EQ(KindInfo(k.kind).enteredValue, u"0"_qs);
        const FieldValues v = TradeHeaderFields(TradeSetupFor(k.kind), in);
        EXPECT_EQ(fieldOf(v, QString::fromLatin1(k.partnerField)).toString(), u"001"_qs);
        EXPECT_EQ(fieldOf(v, QString::fromLatin1(k.statusField)).toString(), u"0"_qs);
        EXPECT_EQ(fieldOf(v, QString::fromLatin1(k.kindField)).toString(), QString::number(k.kindValue));
        EXPECT_EQ(fieldOf(v, u"FPHM"_qs).toString(), u"123456789012345"_qs);
        EXPECT_DOUBLE_EQ(fieldOf(v, u"JSHJ"_qs).toDouble(), 123.45);
        // HWMC comes out as 门店 although the input never sets it.
        EXPECT_EQ(fieldOf(v, u"HWMC"_qs).toString(), u"门店"_qs);
        EXPECT_EQ(fieldOf(v, u"CZRY"_qs).toString(), u"System"_qs);
        // An empty remark: the sales screens leave the stored one, the purchase screens write it.
        EXPECT_EQ(fieldOf(v, u"BZ"_qs).toString(), k.purchase ? u""_qs : u"(absent)"_qs);
    }
}

// Seeds one entered row (status 0) and one approved row (status 1) for each kind in the two header
// tables. It then runs each screen's select with each of its three filters. Each filter must
// return only its own kind's row in the right state, so a filter that ignored the kind field would
// also pick up the paired kind's rows.
TEST_F(StoreTest, EachGoodsDocumentScreenListsOnlyItsOwnKindAndState) {
    db().exec(
        u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH) VALUES ('XS1', 0, 0, '001'), ('XS2', 0, 1, '001'), "
        u"('XT1', 1, 0, '001'), ('XT2', 1, 1, '001')"_qs);
    db().exec(
        u"INSERT INTO Cg_Jhd (JHDH, JHLB, JHZT, CSBH) VALUES ('JH1', 0, 0, 'S'), ('JH2', 0, 1, 'S'), "
        u"('JT1', 1, 0, 'S'), ('JT2', 1, 1, 'S')"_qs);
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.code);
        const TradeDocumentSetup& s = TradeSetupFor(k.kind);
        // The number column depends on the table: JHDH in Cg_Jhd, XSDH in Xs_xsd.
        const QString number = QString::fromLatin1(k.purchase ? "JHDH" : "XSDH");
        auto numbers = [&](const QString& where) {
            QStringList out;
            // Joins the screen's select, the filter and the screen's order clause, then collects
            // the number of each row returned.
            for (const Row& r : db().query(s.selectFrom + where + s.order)) out << r.text(number);
            return out;
        };
        // In the seed data the entered row's number is the kind's code plus 1 and the approved
        // row's is the code plus 2.
        const QStringList entered{QString::fromLatin1(k.code) + u"1"_qs};
        const QStringList approved{QString::fromLatin1(k.code) + u"2"_qs};
        // The filter used at load and the later unapproved filter must select the same rows.
        EXPECT_EQ(numbers(s.unapprovedAtLoad), entered);
        EXPECT_EQ(numbers(s.unapprovedWhere), entered);
        EXPECT_EQ(numbers(s.approvedWhere), approved);
    }
}

}  // namespace
}  // namespace jinlv
