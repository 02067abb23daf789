#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

namespace jinlv {

// Where the program finds its data: the data folder (database, report templates) and the database address.
struct StartOptions {
    QString dataDir;             // holds LanxDb.db and report/
    QString databaseUrl;         // sqlite:<dataDir>/LanxDb.db unless given
    bool locationGiven = false;  // --data or --database was on the command line

    QString reportDir() const { return dataDir + u"/report"_qs; }
};

// --data DIR and --database URL, with their help texts.
QList<QCommandLineOption> StartCommandLineOptions();
// Reads them back, filling in the defaults.
StartOptions StartOptionsFrom(const QCommandLineParser& parser);
StartOptions DefaultStartOptions(const QString& dataDir = {});

QString DefaultDataDir();
QString DefaultDatabaseUrl(const QString& dataDir);

}  // namespace jinlv
