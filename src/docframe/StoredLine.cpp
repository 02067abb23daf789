#include "docframe/StoredLine.h"

#include <algorithm>

#include "store/Database.h"

namespace jinlv {

namespace {

// Lines written by one statement: a few hundred values, well inside both engines' limits.
constexpr int kLinesPerInsert = 40;

const QString kColumns =
    u"FLH, SPBH, SPYS, SPGG, SPPC, HWMC, SL, JS, SJSL, DJ, SAV, HSDJ, ZK, JE, SE, JSHJ, ZRJE, BZFS, ZYDH, "
    "CBDJ, CBJE"_qs;
constexpr int kValuesPerLine = 22;  // the number and the columns above

QString insertStatement(const LineTable& t, int lines) {
    QString one = u"(?"_qs + QString(u", ?"_qs).repeated(kValuesPerLine - 1) + u')';
    QStringList values;
    values.reserve(lines);
    for (int i = 0; i < lines; ++i) values << one;
    return u"INSERT INTO %1 (%2, %3) VALUES "_qs.arg(t.table, t.numberField, kColumns) +
           values.join(u", "_qs);
}

void appendValues(QVariantList& params, const QString& number, const StoredLine& l) {
    params << number << l.FLH << l.SPBH << l.SPYS << l.SPGG << l.SPPC << l.HWMC << l.SL << l.JS << l.SJSL
           << QVariant::fromValue(l.DJ) << l.SAV << QVariant::fromValue(l.HSDJ) << l.ZK << l.JE << l.SE
           << l.JSHJ << QVariant::fromValue(l.ZRJE) << l.BZFS << l.ZYDH << l.CBDJ << l.CBJE;
}

LineTable checkedTable(const QString& kind) {
    LineTable t = LineTableOf(kind);
    if (t.table.isEmpty()) throw DbError(DbError::Kind::Statement, u"单据类型 %1 没有明细表"_qs.arg(kind));
    return t;
}

}  // namespace

LineTable LineTableOf(const QString& kind) {
    if (kind == u"XS"_qs || kind == u"XT"_qs) return {u"Xs_xsdmx"_qs, u"XSDH"_qs};
    if (kind == u"JH"_qs || kind == u"JT"_qs) return {u"Cg_Jhdmx"_qs, u"JHDH"_qs};
    return {};
}

QVector<StoredLine> ReadStoredLines(const Database& db, const QString& kind, const QString& number) {
    const LineTable t = checkedTable(kind);
    const RowSet rows = db.query(
        u"SELECT m.FLH, m.SPBH, m.SPYS, m.SPGG, m.SPPC, m.HWMC, m.SL, m.JS, m.SJSL, m.DJ, m.SAV, m.HSDJ, "
        u"m.ZK, "
        "m.JE, m.SE, m.JSHJ, m.ZRJE, m.BZFS, m.ZYDH, m.CBDJ, m.CBJE, b.PartName, b.PartUnit, b.SPLB, "
        "b.SPYS AS YSLB FROM %1 m LEFT JOIN BOMPM b ON b.PartNumber = m.SPBH WHERE m.%2 = ? "
        "ORDER BY m.FLH, m.JS"_qs.arg(t.table, t.numberField),
        {number});
    QVector<StoredLine> lines;
    lines.reserve(rows.size());
    for (const Row& r : rows) {
        StoredLine l;
        l.FLH = static_cast<int>(r.integer(u"FLH"_qs));
        l.SPBH = r.text(u"SPBH"_qs);
        l.SPYS = r.text(u"SPYS"_qs);
        l.SPGG = r.text(u"SPGG"_qs);
        l.SPPC = r.text(u"SPPC"_qs);
        l.HWMC = r.text(u"HWMC"_qs);
        l.SL = r.number(u"SL"_qs);
        l.JS = static_cast<int>(r.integer(u"JS"_qs));
        l.SJSL = r.number(u"SJSL"_qs);
        l.DJ = r.money(u"DJ"_qs);
        l.SAV = r.number(u"SAV"_qs);
        l.HSDJ = r.money(u"HSDJ"_qs);
        l.ZK = r.number(u"ZK"_qs);
        l.JE = r.number(u"JE"_qs);
        l.SE = r.number(u"SE"_qs);
        l.JSHJ = r.number(u"JSHJ"_qs);
        l.ZRJE = r.money(u"ZRJE"_qs);
        l.BZFS = r.text(u"BZFS"_qs);
        l.ZYDH = r.text(u"ZYDH"_qs);
        if (!r.isNull(u"CBDJ"_qs)) l.CBDJ = r.number(u"CBDJ"_qs);
        if (!r.isNull(u"CBJE"_qs)) l.CBJE = r.number(u"CBJE"_qs);
        l.PartName = r.text(u"PartName"_qs);
        l.PartUnit = r.text(u"PartUnit"_qs);
        l.SPLB = r.text(u"SPLB"_qs);
        l.YSLB = r.text(u"YSLB"_qs);
        lines.append(std::move(l));
    }
    return lines;
}

void WriteStoredLines(Database& db, const QString& kind, const QString& number,
                      const QVector<StoredLine>& lines) {
    const LineTable t = checkedTable(kind);
    db.transaction([&] {
        db.exec(u"DELETE FROM %1 WHERE %2 = ?"_qs.arg(t.table, t.numberField), {number});
        QVariantList params;
        for (int first = 0; first < lines.size(); first += kLinesPerInsert) {
            const int count = std::min<int>(kLinesPerInsert, lines.size() - first);
            params.clear();
            params.reserve(count * kValuesPerLine);
            for (int i = first; i < first + count; ++i) appendValues(params, number, lines[i]);
            db.exec(insertStatement(t, count), params);
        }
    });
}

}  // namespace jinlv
