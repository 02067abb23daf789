#include <gtest/gtest.h>

#include "masterdata/GoodsCatalogue.h"

namespace jinlv {
namespace {

// The catalogue's stock: rounded to four decimals and written out in full, never in exponent form or cut to
// six significant digits.
TEST(StockText, FourDecimalsWrittenOutInFull) {
    const struct {
        QVariant quantity;
        const char16_t* text;
    } cases[] = {
        {1234567, u"1234567"}, {123456.5, u"123456.5"}, {16, u"16"},     {0.12345, u"0.1235"},
        {-3.25, u"-3.25"},     {QVariant(), u"0"},      {0.00001, u"0"}, {2.5, u"2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StockText(c.quantity), QString::fromUtf16(c.text)) << c.quantity.toString().toStdString();
}

}  // namespace
}  // namespace jinlv
