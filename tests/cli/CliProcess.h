#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace jinlv {
class Database;
}

namespace jinlv::test {

// The command-line program built beside the tests.
QString CliPath();

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs jinlv-cli on the database and data folder with the words after them; standard input is not a terminal.
CliResult RunCli(const QString& databaseUrl, const QString& dataDir, const QStringList& words,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Every row of every table of the database, as one fingerprint: equal before and after means nothing was
// written.
QByteArray DatabaseDigest(Database& db);

}  // namespace jinlv::test
