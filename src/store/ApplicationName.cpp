#include "store/ApplicationName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace jinlv {

QString ConnectionApplicationName() {
    // The program's file name is only looked up while a QCoreApplication exists; after it, the
    // application name and then the fixed "jinlv" serve as fallbacks.
    QString program = QCoreApplication::instance()
                          ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                          : QString();
    if (program.isEmpty()) program = QCoreApplication::applicationName();
    if (program.isEmpty()) program = u"jinlv"_qs;
    return program + u'@' + QSysInfo::machineHostName();
}

}  // namespace jinlv
