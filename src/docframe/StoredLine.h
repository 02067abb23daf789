#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include "docframe/RecordWrite.h"
#include "store/Money.h"

namespace jinlv {

class Database;

// One stored line of a goods document: one goods, colour and size of one grid row (Xs_xsdmx, Cg_Jhdmx).
struct StoredLine {
    int FLH = 0;  // the grid row
    QString SPBH;
    QString SPYS;
    QString SPGG;
    QString SPPC;
    QString HWMC;
    double SL = 0;
    int JS = 0;  // size slot 1–25
    double SJSL = 0;
    Money DJ;
    double SAV = 0;
    Money HSDJ;
    double ZK = 0;
    double JE = 0;
    double SE = 0;
    double JSHJ = 0;
    Money ZRJE;
    QString BZFS;
    QString ZYDH;
    QVariant CBDJ;  // Null when not given
    QVariant CBJE;
    // Read with the line from the goods (BOMPM); not stored.
    QString PartName;
    QString PartUnit;
    QString SPLB;
    QString YSLB;
};

// The line table of a goods document kind and the field that holds the document number.
struct LineTable {
    QString table;
    QString numberField;
};
// "XS"/"XT" → Xs_xsdmx.XSDH, "JH"/"JT" → Cg_Jhdmx.JHDH; an empty table for any other kind.
LineTable LineTableOf(const QString& kind);

// The lines of a document with their goods, ordered by grid row and size slot. Throws DbError.
QVector<StoredLine> ReadStoredLines(const Database& db, const QString& kind, const QString& number);
// Replaces the lines of a document by `lines`, set-based, inside one transaction (joining the caller's).
// Throws DbError.
void WriteStoredLines(Database& db, const QString& kind, const QString& number,
                      const QVector<StoredLine>& lines);
// The same lines as plain values for the record navigator's store step (storeLines), which writes them with
// the document's number inside its one transaction. Throws DbError for a kind without a line table.
RecordLines StoredLinesToWrite(const QString& kind, const QVector<StoredLine>& lines);

}  // namespace jinlv
