#include "shell/ui/CjkFonts.h"

#include <QApplication>
#include <QFont>

#include "output/PrintFonts.h"

namespace jinlv {

void InstallCjkFontSubstitutes() {
    InstallPrintFontSubstitutes();

    // Latin text keeps the platform's face; Chinese characters come from the Simplified Chinese cut of Noto
    // Sans CJK, whatever the locale.
    QFont font = QApplication::font();
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    if (!families.contains(u"Noto Sans CJK SC"_qs)) families << u"Noto Sans CJK SC"_qs;
    font.setFamilies(families);
    QApplication::setFont(font);
}

}  // namespace jinlv
