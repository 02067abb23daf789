/*
 * Registers fallback families as Qt font substitutions for common Chinese font names, serif, Kai
 * and sans. A function-local static runs the registration once per process, on the first call.
 */
#include "output/PrintFonts.h"

#include <QFont>

namespace jinlv {

QStringList SerifPrintFamilies() {
    return {u"DejaVu Serif"_qs, u"AR PL UMing CN"_qs};
}
QStringList KaiPrintFamilies() {
    return {u"DejaVu Serif"_qs, u"AR PL UKai CN"_qs, u"AR PL UMing CN"_qs};
}
QStringList SansPrintFamilies() {
    return {u"DejaVu Sans"_qs, u"WenQuanYi Zen Hei"_qs, u"AR PL UMing CN"_qs};
}

void InstallPrintFontSubstitutes() {
    // The static's initialiser runs once, even with concurrent first calls; later calls do
    // nothing.
    static const bool installed = [] {
        for (const QString& name : {u"宋体"_qs, u"新宋体"_qs, u"SimSun"_qs, u"NSimSun"_qs, u"仿宋_GB2312"_qs,
                                    u"仿宋"_qs, u"FangSong"_qs, u"FangSong_GB2312"_qs})
            QFont::insertSubstitutions(name, SerifPrintFamilies());
        for (const QString& name : {u"楷体_GB2312"_qs, u"楷体"_qs, u"KaiTi"_qs, u"KaiTi_GB2312"_qs})
            QFont::insertSubstitutions(name, KaiPrintFamilies());
        for (const QString& name : {u"黑体"_qs, u"SimHei"_qs, u"微软雅黑"_qs, u"Microsoft YaHei"_qs})
            QFont::insertSubstitutions(name, SansPrintFamilies());
        return true;
    }();
    (void)installed;
}

}  // namespace jinlv
