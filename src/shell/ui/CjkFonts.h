#pragma once

namespace jinlv {

// The screens ask for the fonts of the shops' old machines ("宋体", "楷体_GB2312", ...). Those names are
// mapped to the faces printing uses (InstallPrintFontSubstitutes), and the application font gets a
// Simplified Chinese fallback, so Chinese text never falls back to boxes or to Japanese glyph forms.
void InstallCjkFontSubstitutes();

}  // namespace jinlv
