#include "store/EmptyLedgerKeyMigration.h"

#include <QStringList>

#include "store/Database.h"

namespace jinlv {

namespace {

// The key texts of a document line; the packing is stored the same way.
const QStringList kLineKeyColumns = {u"SPBH"_qs, u"SPYS"_qs, u"SPGG"_qs, u"SPPC"_qs,
                                     u"HWMC"_qs, u"BZFS"_qs, u"ZYDH"_qs};

struct LineTable {
    QString name;
    QStringList columns;
};

const QList<LineTable> kLineTables = {
    {u"Xs_xsdmx"_qs, kLineKeyColumns},
    {u"Cg_Jhdmx"_qs, kLineKeyColumns},
    {u"KC_DJMX"_qs, kLineKeyColumns},
    {u"Kc_Dbdmx"_qs, kLineKeyColumns},
    {u"Sc_Zydmx"_qs, kLineKeyColumns},
    {u"Xs_Fxdmx"_qs, kLineKeyColumns},
    {u"Cg_Sgdmx"_qs, kLineKeyColumns},
    {u"Kc_Kcmx"_qs, kLineKeyColumns},
    {u"XSPOS_LSDMX"_qs, {u"SPBH"_qs, u"SPYS"_qs, u"SPGG"_qs}},
};

struct UnitCost {
    QString column, amount, quantity;
};

struct Ledger {
    QString name;
    QStringList keptKey;   // key columns taken as they are (QJ, a partner code)
    QStringList blankKey;  // key columns whose blank text becomes ''
    QStringList sums;
    QList<UnitCost> unitCosts;
    QStringList highest;
};

const QList<Ledger> kLedgers = {
    {u"Kc_Kczz"_qs,
     {u"QJ"_qs},
     {u"HWMC"_qs, u"SPBH"_qs, u"SPGG"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs},
     {u"QCSL"_qs, u"QCJE"_qs, u"LRSL"_qs, u"LRJE"_qs, u"LCSL"_qs, u"LCJE"_qs, u"FPSL"_qs},
     {{u"QCDJ"_qs, u"QCJE"_qs, u"QCSL"_qs}},
     {}},
    {u"Kc_Sljezz"_qs,
     {u"QJ"_qs},
     {u"SPBH"_qs},
     {u"QCSL"_qs, u"QCJE"_qs, u"LRSL"_qs, u"LRJE"_qs, u"LCSL"_qs, u"LCJE"_qs, u"JYSL"_qs, u"JYJE"_qs,
      u"JCSL"_qs, u"JRSL"_qs, u"FPSL"_qs},
     {{u"QCDJ"_qs, u"QCJE"_qs, u"QCSL"_qs},
      {u"LRDJ"_qs, u"LRJE"_qs, u"LRSL"_qs},
      {u"LCDJ"_qs, u"LCJE"_qs, u"LCSL"_qs},
      {u"JYDJ"_qs, u"JYJE"_qs, u"JYSL"_qs}},
     {u"JHDJ"_qs}},
    {u"Kc_Fxzz"_qs,
     {u"QJ"_qs, u"KHBH"_qs},
     {u"SPBH"_qs, u"SPGG"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs},
     {u"QCSL"_qs, u"FHSL"_qs, u"FHJE"_qs, u"THSL"_qs, u"THJE"_qs, u"XSSL"_qs, u"XSJE"_qs},
     {},
     {}},
    {u"Kc_Sgzz"_qs,
     {u"QJ"_qs, u"CSBH"_qs},
     {u"SPBH"_qs, u"SPGG"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs},
     {u"QCSL"_qs, u"FHSL"_qs, u"FHJE"_qs, u"THSL"_qs, u"THJE"_qs, u"JHSL"_qs, u"JHJE"_qs},
     {},
     {}},
};

const QString kMergeTable = u"jinlv_empty_key_merge"_qs;

// Written out here rather than taken from posting: this step is the database's shape at version 3 and does
// not change when posting does. The rule is posting's: text made only of blanks is the empty text.
QString isBlank(const QString& column) {
    return u"(%1 <> '' AND TRIM(%1) = '')"_qs.arg(column);
}

QString normalised(const QString& column) {
    return u"CASE WHEN TRIM(%1) = '' THEN '' ELSE %1 END"_qs.arg(column);
}

QString anyBlank(const QStringList& columns, const QString& prefix = {}) {
    QStringList any;
    for (const QString& c : columns) any << isBlank(prefix + c);
    return any.join(u" OR "_qs);
}

void normaliseLines(Database& db, const LineTable& t) {
    QStringList sets;
    for (const QString& c : t.columns) sets << c + u" = "_qs + normalised(c);
    db.exec(u"UPDATE %1 SET %2 WHERE %3"_qs.arg(t.name, sets.join(u", "_qs), anyBlank(t.columns)));
}

// Rows that share a key once their blank texts are empty, where one of them holds a blank: replaced by one
// row with that key and the summed figures. Then no two rows can meet, and the blanks are emptied in place.
void normaliseLedger(Database& db, const Ledger& l) {
    QStringList key, group, match, columns;
    for (const QString& c : l.keptKey) {
        key << c;
        group << c;
        match << u"m.%1 = %2.%1"_qs.arg(c, l.name);
    }
    for (const QString& c : l.blankKey) {
        key << normalised(c) + u" AS "_qs + c;
        group << normalised(c);
        match << u"m.%1 = %2"_qs.arg(c, normalised(l.name + u'.' + c));
    }
    QStringList figures;
    for (const QString& c : l.sums) figures << u"SUM(%1) AS %1"_qs.arg(c);
    for (const UnitCost& u : l.unitCosts)
        figures << u"CASE WHEN ABS(COALESCE(SUM(%3), 0)) < 0.00005 THEN 0 "
                   "ELSE ROUND(CAST(COALESCE(SUM(%2), 0) / SUM(%3) AS NUMERIC), 4) END AS %1"_qs.arg(
                       u.column, u.amount, u.quantity);
    for (const QString& c : l.highest) figures << u"MAX(%1) AS %1"_qs.arg(c);
    columns << l.keptKey << l.blankKey << l.sums;
    for (const UnitCost& u : l.unitCosts) columns << u.column;
    columns << l.highest;

    db.exec(u"DROP TABLE IF EXISTS "_qs + kMergeTable);
    db.exec(
        u"CREATE TEMP TABLE %1 AS SELECT %2, %3 FROM %4 WHERE 1 = 1 GROUP BY %5 "
        "HAVING COUNT(*) > 1 AND MAX(CASE WHEN %6 THEN 1 ELSE 0 END) = 1"_qs.arg(
            kMergeTable, key.join(u", "_qs), figures.join(u", "_qs), l.name, group.join(u", "_qs),
            anyBlank(l.blankKey)));
    db.exec(u"DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM %2 m WHERE %3)"_qs.arg(l.name, kMergeTable,
                                                                                match.join(u" AND "_qs)));
    db.exec(u"INSERT INTO %1 (%2) SELECT %2 FROM %3"_qs.arg(l.name, columns.join(u", "_qs), kMergeTable));
    db.exec(u"DROP TABLE "_qs + kMergeTable);

    QStringList sets;
    for (const QString& c : l.blankKey) sets << c + u" = "_qs + normalised(c);
    db.exec(u"UPDATE %1 SET %2 WHERE %3"_qs.arg(l.name, sets.join(u", "_qs), anyBlank(l.blankKey)));
}

}  // namespace

void NormaliseEmptyLedgerKeys(Database& db) {
    db.transaction([&] {
        for (const LineTable& t : kLineTables) normaliseLines(db, t);
        for (const Ledger& l : kLedgers) normaliseLedger(db, l);
    });
}

}  // namespace jinlv
