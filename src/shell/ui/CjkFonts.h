#pragma once

namespace jinlv {

// The screens ask for the fonts of the shops' old machines ("宋体", "楷体_GB2312", ...). Those names are
// mapped to the Noto CJK families, and the application font gets a CJK fallback, so Chinese text never falls
// back to boxes.
void InstallCjkFontSubstitutes();

}  // namespace jinlv
