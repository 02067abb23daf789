#pragma once

#include <QStringList>

namespace jinlv {

// The faces printed text is set in. Latin letters and digits come from DejaVu; Chinese text from the AR PL
// (Ming and Kai) and WenQuanYi Zen Hei faces, in their Simplified Chinese cuts, whatever the locale. Those
// faces give every character a glyph of its own, so the text of a PDF written with them copies back exactly:
// faces that draw a radical (U+2F00…) and the ordinary character with one glyph make PDF text read back as
// the radical.
QStringList SerifPrintFamilies();  // for "宋体", "新宋体", "仿宋" and unnamed text
QStringList KaiPrintFamilies();    // for "楷体", "楷体_GB2312"
QStringList SansPrintFamilies();   // for "黑体", "微软雅黑"

// Maps the font names of the shops' old machines ("宋体", "楷体_GB2312", "黑体", ...) to those faces for
// every font the program asks for. Done once; every printing path calls it.
void InstallPrintFontSubstitutes();

}  // namespace jinlv
