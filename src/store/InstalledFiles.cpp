/*
 * Resolves a relative path under the install's data folder, reached from the program folder
 * through a build-time relative path, and returns it only when a regular file exists there.
 */
#include "store/InstalledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace jinlv {

QString InstalledFile(const QString& programDir, const QString& relative) {
    const QString path = QDir::cleanPath(programDir + u'/' +
                                         QStringLiteral(JINLV_INSTALLED_DATA_FROM_PROGRAM) + u'/' + relative);
    return QFileInfo(path).isFile() ? path : QString();
}

QString InstalledFile(const QString& relative) {
    return InstalledFile(QCoreApplication::applicationDirPath(), relative);
}

}  // namespace jinlv
