#include "store/StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace jinlv {

QString DefaultDataDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) return QDir::homePath() + u"/.jinlv"_qs;
    // The folder stays named for the program alone, as it was before the settings had an organisation name.
    const QString organisation = QCoreApplication::organizationName();
    const QString program = u'/' + QCoreApplication::applicationName();
    if (!organisation.isEmpty() && dir.endsWith(u'/' + organisation + program))
        dir = dir.chopped(organisation.size() + program.size() + 1) + program;
    return dir;
}

QString DefaultDatabaseUrl(const QString& dataDir) {
    return u"sqlite:"_qs + dataDir + u"/LanxDb.db"_qs;
}

QList<QCommandLineOption> StartCommandLineOptions() {
    return {
        QCommandLineOption(u"data"_qs, u"数据文件夹（数据库与 report 模板）"_qs, u"文件夹"_qs),
        QCommandLineOption(
            u"database"_qs,
            u"数据库地址：sqlite:路径、postgresql://用户@主机[:端口]/数据库 或 \"host=主机 dbname=数据库 user=用户\""_qs,
            u"地址"_qs)};
}

StartOptions DefaultStartOptions(const QString& dataDir) {
    StartOptions o;
    o.dataDir = QDir::cleanPath(QDir(dataDir.isEmpty() ? DefaultDataDir() : dataDir).absolutePath());
    o.databaseUrl = DefaultDatabaseUrl(o.dataDir);
    return o;
}

StartOptions StartOptionsFrom(const QCommandLineParser& parser) {
    StartOptions o = DefaultStartOptions(parser.value(u"data"_qs));
    if (parser.isSet(u"database"_qs)) o.databaseUrl = parser.value(u"database"_qs);
    o.locationGiven = parser.isSet(u"data"_qs) || parser.isSet(u"database"_qs);
    return o;
}

}  // namespace jinlv
