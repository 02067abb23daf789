/*
 * Test helpers for the output tests. Two of them run an outside program as a child process and
 * hand back what it printed: the system's unzip, and the command-line program one directory above
 * the test binary's. The other two insert a goods record and a sales document through
 * Database::exec. Every column the tests do not vary gets a fixed value.
 */
#include "OutputTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QVector>

#include "store/Database.h"

namespace jinlv::test {

QByteArray UnzipEntry(const QString& zipPath, const QString& entry) {
    QProcess unzip;
    unzip.start(u"unzip"_qs, {u"-p"_qs, zipPath, entry});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

CliRun RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + u"/../jinlv-cli"_qs, arguments);
    cli.waitForFinished(60000);
    // A run that ended abnormally reports -1 in place of the exit code Qt holds.
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
            QString::fromUtf8(cli.readAllStandardOutput()), QString::fromUtf8(cli.readAllStandardError())};
}

void AddGoods(Database& db, const QString& code, const QString& name, const QString& category) {
    db.exec(u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB, JG1) VALUES (?, ?, '件', ?, 120)"_qs,
            {code, name, category});
}

void AddSalesDocument(Database& db, const QString& number, const QString& goods,
                      const QVector<SalesLine>& lines, double dj, double hsdj, double total, int kind) {
    db.exec(
        u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, HWMC, JSHJ, BZ, CZRY) "
        "VALUES (?, ?, 0, '001', ?, '门店', ?, '加急', 'System')"_qs,
        {number, kind, QDate(2026, 12, 5), total});
    // Each grid row (FLH) gets the sum of its lines' quantities, stored as SJSL on each of its
    // lines; with {1,S,2},{1,M,3},{2,L,4}, row 1 holds 5 and row 2 holds 4.
    QMap<int, double> rowTotals;
    for (const SalesLine& l : lines) rowTotals[l.flh] += l.quantity;
    // JS numbers the lines inside each grid row from 1, giving 1 and 2 for row 1 and 1 for row 2
    // in that example.
    QMap<int, int> js;
    for (const SalesLine& l : lines)
        db.exec(
            u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SPYS, SPGG, HWMC, SL, JS, SJSL, DJ, SAV, HSDJ, ZK) "
            "VALUES (?, ?, ?, '红', ?, '门店', ?, ?, ?, ?, 17, ?, 100)"_qs,
            {number, l.flh, goods, l.size, l.quantity, ++js[l.flh], rowTotals[l.flh], dj, hsdj});
}

}  // namespace jinlv::test
