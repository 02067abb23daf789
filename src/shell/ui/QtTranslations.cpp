/*
 * Installs Qt's Simplified Chinese base translations once; the static pointer records a successful
 * install, so later calls return true without loading again.
 */
#include "shell/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace jinlv {

bool InstallQtTranslations() {
    static QTranslator* installed = nullptr;
    if (installed) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A failed load deletes the translator and leaves the pointer null, so a later call tries
    // again.
    if (!translator->load(u"qtbase_zh_CN"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace jinlv
