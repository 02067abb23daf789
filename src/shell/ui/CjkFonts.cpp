#include "shell/ui/CjkFonts.h"

#include <QApplication>
#include <QFont>

namespace jinlv {

void InstallCjkFontSubstitutes() {
    const QStringList serif{u"Noto Serif CJK SC"_qs, u"Noto Sans CJK SC"_qs};
    const QStringList sans{u"Noto Sans CJK SC"_qs, u"Noto Serif CJK SC"_qs};
    for (const QString& name : {u"宋体"_qs, u"新宋体"_qs, u"SimSun"_qs, u"NSimSun"_qs, u"楷体_GB2312"_qs,
                                u"楷体"_qs, u"KaiTi"_qs, u"KaiTi_GB2312"_qs, u"仿宋_GB2312"_qs, u"仿宋"_qs})
        QFont::insertSubstitutions(name, serif);
    for (const QString& name : {u"黑体"_qs, u"SimHei"_qs, u"微软雅黑"_qs, u"Microsoft YaHei"_qs})
        QFont::insertSubstitutions(name, sans);

    // Latin text keeps the platform's face; Chinese characters come from Noto Sans CJK.
    QFont font = QApplication::font();
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    if (!families.contains(u"Noto Sans CJK SC"_qs)) families << u"Noto Sans CJK SC"_qs;
    font.setFamilies(families);
    QApplication::setFont(font);
}

}  // namespace jinlv
