#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "FileChecks.h"

namespace jinlv {
class Database;
}

namespace jinlv::test {

// The bytes of one entry of a zip file (an .xlsx or .odt), read with the system's unzip.
QByteArray UnzipEntry(const QString& zipPath, const QString& entry);

// Runs the command-line program with arguments; returns its exit code, output and errors.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};
CliRun RunCli(const QStringList& arguments);

struct SalesLine {
    int flh;
    QString size;
    double quantity;
};

// A goods record and a sales document (customer "001") whose lines are the given sizes of one goods code;
// every grid row is priced dj without tax and hsdj with it. The header's JSHJ is the given total.
void AddGoods(Database& db, const QString& code, const QString& name, const QString& category);
void AddSalesDocument(Database& db, const QString& number, const QString& goods,
                      const QVector<SalesLine>& lines, double dj, double hsdj, double total, int kind = 0);

}  // namespace jinlv::test
