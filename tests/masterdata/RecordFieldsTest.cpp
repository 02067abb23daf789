/*
 * Exercises the helpers that turn typed master-data entries into the columns to write: number
 * proposals, reading a leading number or postal code, cutting text, and the column/value lists
 * built for goods, partners and employees. Each builder returns FieldValues, a list of name/value
 * pairs, and the tests read it back through valueOf and writes, which scan the pairs in order.
 */
#include <gtest/gtest.h>

#include "masterdata/EmployeeFields.h"
#include "masterdata/GoodsFields.h"
#include "masterdata/NumberProposal.h"
#include "masterdata/PartnerScreenSettings.h"
#include "masterdata/RecordFields.h"

namespace jinlv {
namespace {

// Yields the value of the first pair named column, or an invalid QVariant when the column is not
// in the list, so an absent column reads as empty text or 0; tests that must tell absence apart
// use writes.
QVariant valueOf(const FieldValues& values, const QString& column) {
    for (const auto& [name, value] : values)
        if (name == column) return value;
    return {};
}

// True when column is in the list at all, even with an empty value, which is how the tests check
// that a column is left out rather than written blank.
bool writes(const FieldValues& values, const QString& column) {
    for (const auto& [name, value] : values)
        if (name == column) return true;
    return false;
}

TEST(NumberProposal, TypedNumberIsProposedAgainAndOnlyAnUnchangedProposalTakesFromTheCounter) {
    NumberProposal numbers;
    int taken = 0;
    // Stands in for the counter: each call bumps taken and returns SP<n>, so taken counts how
    // often numberToStore drew a number.
    const auto take = [&] { return u"SP%1"_qs.arg(++taken); };
    EXPECT_EQ(numbers.propose(u"SP1"_qs), u"SP1"_qs);
    // The box still holds the proposal, so the counter is drawn: take returns "SP1" and taken
    // becomes 1.
    EXPECT_EQ(numbers.numberToStore(u"SP1"_qs, u"SP1"_qs, take), u"SP1"_qs);
    EXPECT_EQ(taken, 1);
    // After a drawn number, the proposal again follows the counter argument passed in.
    EXPECT_EQ(numbers.propose(u"SP2"_qs), u"SP2"_qs);

    // The box differs from the proposal "SP2", so the typed "A-100" is stored as it stands without
    // calling take.
    EXPECT_EQ(numbers.numberToStore(u"A-100"_qs, u"SP2"_qs, take), u"A-100"_qs);
    EXPECT_EQ(taken, 1) << "a typed number leaves the counter alone";
    // The typed number is remembered and proposed instead of the counter's "SP2".
    EXPECT_EQ(numbers.propose(u"SP2"_qs), u"A-100"_qs);
    // The proposal of the typed number, altered, is again a typed number.
    EXPECT_EQ(numbers.numberToStore(u"A-101"_qs, u"SP2"_qs, take), u"A-101"_qs);
    EXPECT_EQ(numbers.propose(u"SP2"_qs), u"A-101"_qs);
}

TEST(RecordFields, LeadingNumbersAndPostalCodes) {
    // Each case gives the text, what LeadingNumberOf reads from it, and what PostalCodeText makes
    // of it. "12-3456" stops at the dash (12); "012345" loses its leading zero (12345); "1234567"
    // keeps six digits (123456); text with no number gives 0 and "0".
    const struct {
        const char16_t* text;
        double number;
        const char16_t* postal;
    } cases[] = {
        {u"12.5元", 12.5, u"12.5"},
        {u"  7", 7, u"7"},
        {u"abc", 0, u"0"},
        {u"", 0, u"0"},
        {u"123456", 123456, u"123456"},
        {u"12-3456", 12, u"12"},
        {u"012345", 12345, u"12345"},
        {u"1234567", 1234567, u"123456"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(LeadingNumberOf(text), c.number) << text.toStdString();
        EXPECT_EQ(PostalCodeText(text), QString::fromUtf16(c.postal)) << text.toStdString();
    }
    // A 26-character text is cut to its first 25 characters.
    EXPECT_EQ(CutText(u"1234567890123456789012345X"_qs, 25), u"1234567890123456789012345"_qs);
    // A limit of 0 leaves the text uncut.
    EXPECT_EQ(CutText(u"abc"_qs, 0), u"abc"_qs);
}

TEST(GoodsFields, NewAndEditedStylesDifferInColourAndNameCut) {
    GoodsEntry e;
    // A 35-character name: the new-record list cuts it to 30, the edit list keeps all 35.
    e.name = QString(35, u'名');
    e.salesPrice = u"12.5元"_qs;
    e.purchasePrice = u"abc"_qs;
    e.unit = u"件"_qs;
    const FieldValues added = GoodsFieldsForNew(e);
    EXPECT_EQ(valueOf(added, u"PartName"_qs).toString().size(), 30);
    // A new style's colour is written as "全部", while the edit list writes "(全部)"; both write
    // "(全部)" as the category.
    EXPECT_EQ(valueOf(added, u"SPYS"_qs).toString(), u"全部"_qs);
    EXPECT_EQ(valueOf(added, u"SPLB"_qs).toString(), u"(全部)"_qs);
    EXPECT_DOUBLE_EQ(valueOf(added, u"JG1"_qs).toDouble(), 12.5);
    // The unreadable purchase price "abc" is written as 0, and "12.5元" as 12.5.
    EXPECT_DOUBLE_EQ(valueOf(added, u"JG2"_qs).toDouble(), 0);
    EXPECT_FALSE(writes(added, u"PartNumber"_qs));

    const FieldValues edited = GoodsFieldsForEdit(e);
    EXPECT_EQ(valueOf(edited, u"PartName"_qs).toString().size(), 35) << "an edit does not cut the name again";
    EXPECT_EQ(valueOf(edited, u"SPYS"_qs).toString(), u"(全部)"_qs);
    EXPECT_EQ(valueOf(edited, u"SPLB"_qs).toString(), u"(全部)"_qs);
    EXPECT_FALSE(writes(edited, u"PartNumber"_qs));
}

TEST(PartnerFields, BoxesFillTheirOddlyNamedColumnsWithinTheirLimits) {
    // Keys are the screen's box names and values their texts; the screen settings decide which
    // column each box fills.
    QHash<QString, QString> texts{{u"Text1"_qs, u"K9"_qs},
                                  {u"Text2"_qs, u"十二个字的客户简称名字"_qs},
                                  {u"Text6"_qs, u"0571-1234"_qs},
                                  {u"Text7"_qs, u"139"_qs},
                                  {u"Text9"_qs, u"第二联系人名字很长的"_qs},
                                  {u"ComBoXz1"_qs, u"西湖区"_qs},
                                  {u"Text18"_qs, u"备注"_qs}};
    const FieldValues customer = PartnerFieldsToWrite(CustomerScreenSettings(), texts);
    EXPECT_FALSE(writes(customer, u"KHBH"_qs));
    // The twelve-character short name is cut down to its first five characters.
    EXPECT_EQ(valueOf(customer, u"KHJC"_qs).toString(), u"十二个字的"_qs);
    EXPECT_EQ(valueOf(customer, u"YWMC"_qs).toString(), u"0571-1234"_qs) << "the fax lives in YWMC";
    EXPECT_EQ(valueOf(customer, u"YWDZ"_qs).toString(), u"139"_qs) << "the second telephone lives in YWDZ";
    EXPECT_EQ(valueOf(customer, u"FAX"_qs).toString(), u"第二联系人名字很长的"_qs) << "the second contact";
    EXPECT_EQ(valueOf(customer, u"XZQM"_qs).toString(), u"西湖区"_qs);
    EXPECT_EQ(valueOf(customer, u"BZ"_qs).toString(), u"备注"_qs);

    // The supplier settings fill CS-prefixed columns from the same boxes; neither list writes the
    // record number column.
    const FieldValues supplier = PartnerFieldsToWrite(SupplierScreenSettings(), texts);
    EXPECT_FALSE(writes(supplier, u"CSBH"_qs));
    EXPECT_TRUE(writes(supplier, u"CSJC"_qs));
    EXPECT_FALSE(writes(supplier, u"KHJC"_qs));
    // The same box carries a different label on the two screens.
    EXPECT_EQ(SupplierScreenSettings().box(u"Text7"_qs)->label, u"电话1"_qs);
    EXPECT_EQ(CustomerScreenSettings().box(u"Text7"_qs)->label, u"电话2"_qs);
}

TEST(EmployeeFields, EmptyDatesDepartmentAndPositionAreNotWritten) {
    EmployeeEntry e;
    e.name = u"张三"_qs;
    e.male = true;
    e.salary = u"3000元"_qs;
    // Only the joined date is set, so the birth date (CSRQ) and leaving date (LKRQ) are unset.
    e.joinedDate = QDate(2023, 5, 1);
    FieldValues v = EmployeeFieldsToWrite(e);
    EXPECT_TRUE(valueOf(v, u"XB"_qs).toBool());
    EXPECT_DOUBLE_EQ(valueOf(v, u"JBGZ"_qs).toDouble(), 3000);
    EXPECT_EQ(valueOf(v, u"GYRQ"_qs).toDate(), QDate(2023, 5, 1));
    // Unset dates and an empty department or position are left out of the list, as is GZBH.
    for (const QString& column : {u"CSRQ"_qs, u"LKRQ"_qs, u"BMMC"_qs, u"ZW"_qs, u"GZBH"_qs})
        EXPECT_FALSE(writes(v, column)) << column.toStdString();
    // Photo and JJ are in the list even though the entry never set them.
    EXPECT_TRUE(writes(v, u"Photo"_qs));
    EXPECT_TRUE(writes(v, u"JJ"_qs));

    // Once set, department, position and leaving date are written.
    e.department = u"门市部"_qs;
    e.position = u"店长"_qs;
    e.leftDate = QDate(2024, 1, 31);
    v = EmployeeFieldsToWrite(e);
    EXPECT_EQ(valueOf(v, u"BMMC"_qs).toString(), u"门市部"_qs);
    EXPECT_EQ(valueOf(v, u"ZW"_qs).toString(), u"店长"_qs);
    EXPECT_EQ(valueOf(v, u"LKRQ"_qs).toDate(), QDate(2024, 1, 31));
}

}  // namespace
}  // namespace jinlv
