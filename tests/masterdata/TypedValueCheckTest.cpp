#include <gtest/gtest.h>

#include "masterdata/TypedValueCheck.h"

namespace jinlv {
namespace {

TEST(TypedValueCheck, UnreadableNumbersAndDatesAreRefusedEmptyBoxesAccepted) {
    using Kind = TypedValue::Kind;
    const struct {
        Kind kind;
        const char16_t* text;
        bool accepted;
    } cases[] = {
        {Kind::Number, u"", true},          {Kind::Number, u"  ", true},
        {Kind::Number, u"1280", true},      {Kind::Number, u"1280.50", true},
        {Kind::Number, u"1,280.5", true},   {Kind::Number, u"-3", true},
        {Kind::Number, u".5", true},        {Kind::Number, u"1280abc", false},
        {Kind::Number, u"abc", false},      {Kind::Number, u"12,80", false},
        {Kind::Number, u"1.2.3", false},    {Kind::Date, u"", true},
        {Kind::Date, u"2024/03/01", true},  {Kind::Date, u"2024-3-1", true},
        {Kind::Date, u"20240229", true},    {Kind::Date, u"2024/13/45", false},
        {Kind::Date, u"2023/02/29", false}, {Kind::Date, u"昨天", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const Outcome o = CheckTypedValue({c.kind, u"销售价"_qs, text});
        EXPECT_EQ(o.ok(), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(o.text().contains(u"销售价"_qs)) << "the message names the box";
            EXPECT_TRUE(o.text().contains(text)) << "and what was typed";
        }
    }
    EXPECT_EQ(ReadTypedDate(u" 2024/3/1 "_qs), QDate(2024, 3, 1));
    EXPECT_FALSE(ReadTypedDate(u"2024/13/45"_qs).isValid());
}

}  // namespace
}  // namespace jinlv
