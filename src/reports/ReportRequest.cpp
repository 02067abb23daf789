/*
 * Maps each SizeLayout to its Chinese text by enum value, and parses either that text or the digit
 * after trimming; e.g. " 2 " gives SizeAndColour.
 */
#include "reports/ReportRequest.h"

#include <array>

namespace jinlv {

namespace {
const std::array<QString, 4>& layoutTexts() {
    static const std::array<QString, 4> texts = {u"尺码"_qs, u"颜色"_qs, u"尺码与颜色"_qs, u"单品"_qs};
    return texts;
}
}  // namespace

QString SizeLayoutText(SizeLayout layout) {
    return layoutTexts()[static_cast<int>(layout)];
}

bool ParseSizeLayout(const QString& text, SizeLayout* layout) {
    const QString t = text.trimmed();
    for (int i = 0; i < 4; ++i) {
        if (t == layoutTexts()[i] || t == QString::number(i)) {
            *layout = static_cast<SizeLayout>(i);
            return true;
        }
    }
    return false;
}

}  // namespace jinlv
