/*
 * Helpers for the command-line tests: they locate jinlv-cli, run it as a child process with the
 * data folder and database placed before the caller's words, and reduce a whole database to one
 * hash so a test can show that a command wrote nothing.
 */
#include "CliProcess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <algorithm>

#include "store/Database.h"

namespace jinlv::test {

QString CliPath() {
    // The program sits in the folder above the one holding the test binary.
    return QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs;
}

CliResult RunCli(const QString& databaseUrl, const QString& dataDir, const QStringList& words,
                 const QProcessEnvironment& environment) {
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(CliPath(), QStringList{u"--data"_qs, dataDir, u"--database"_qs, databaseUrl} + words);
    // With standard input closed at once, anything the program reads from it ends straight away
    // instead of holding up the test.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    // A crash reports -1 in place of an exit code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QByteArray DatabaseDigest(Database& db) {
    const QString listing =
        db.engine() == Engine::Sqlite
            ? u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_qs
            : u"SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
              "AND table_type = 'BASE TABLE' ORDER BY table_name"_qs;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Row& table : db.query(listing)) {
        const QString name = table.value(0).toString();
        QStringList rows;
        for (const Row& row : db.query(u"SELECT * FROM "_qs + name)) {
            QStringList values;
            for (const QVariant& v : row.values()) values << (v.isNull() ? u"<null>"_qs : v.toString());
            rows << values.join(u'\x1f');
        }
        // The rows are sorted because SELECT * gives no set order, and the unit and record
        // separators keep field, row and table boundaries from running together.
        std::sort(rows.begin(), rows.end());
        hash.addData((name + u'\x1e' + rows.join(u'\x1e')).toUtf8());
    }
    return hash.result().toHex();
}

}  // namespace jinlv::test
