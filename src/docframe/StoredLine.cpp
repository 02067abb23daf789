/*
 * Ties a goods document kind to its line table, reads a document's lines together with goods data
 * from BOMPM, and writes lines in one of two ways. WriteStoredLines deletes the document's lines
 * and then inserts the new ones in batched multi-row INSERTs inside one transaction.
 * StoredLinesToWrite returns the same values as plain rows for a later store step. appendValues
 * fixes the value order for both writers, so kColumns, kValuesPerLine and insertStatement must
 * stay in step with it. Reading depends on column positions in its own select list.
 */
#include "docframe/StoredLine.h"

#include <algorithm>

#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

namespace {

// Lines written by one statement: a few hundred values, well inside both engines' limits.
constexpr int kLinesPerInsert = 40;

// The order here must match appendValues after the number. insertStatement puts the number field
// in front of these columns.
const QString kColumns =
    u"FLH, SPBH, SPYS, SPGG, SPPC, HWMC, SL, JS, SJSL, DJ, SAV, HSDJ, ZK, JE, SE, JSHJ, ZRJE, BZFS, ZYDH, "
    "CBDJ, CBJE"_qs;
// These are 21 listed columns plus the document number, and appendValues pushes exactly these 22
// values per line.
constexpr int kValuesPerLine = 22;  // the number and the columns above

QString insertStatement(const LineTable& t, int lines) {
    // This is one tuple of 22 markers. For lines = 2 the statement ends in two such tuples, which
    // means 44 markers bound in appendValues order.
    QString one = u"(?"_qs + QString(u", ?"_qs).repeated(kValuesPerLine - 1) + u')';
    QStringList values;
    values.reserve(lines);
    for (int i = 0; i < lines; ++i) values << one;
    return u"INSERT INTO %1 (%2, %3) VALUES "_qs.arg(t.table, t.numberField, kColumns) +
           values.join(u", "_qs);
}

// Key texts pass through StoredKeyText. Money fields are wrapped with QVariant::fromValue. CBDJ
// and CBJE go in as QVariants, so a null cost stays null in the table.
void appendValues(QVariantList& params, const QString& number, const StoredLine& l) {
    params << number << l.FLH << StoredKeyText(l.SPBH) << StoredKeyText(l.SPYS) << StoredKeyText(l.SPGG)
           << StoredKeyText(l.SPPC) << StoredKeyText(l.HWMC) << l.SL << l.JS << l.SJSL
           << QVariant::fromValue(l.DJ) << l.SAV << QVariant::fromValue(l.HSDJ) << l.ZK << l.JE << l.SE
           << l.JSHJ << QVariant::fromValue(l.ZRJE) << StoredKeyText(l.BZFS) << StoredKeyText(l.ZYDH)
           << l.CBDJ << l.CBJE;
}

// LineTableOf gives an empty table for an unknown kind. Such a kind is refused here before any
// statement is built, because the table name is pasted into the SQL text.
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
    // The LEFT JOIN keeps lines whose goods row is missing. Their PartName, PartUnit, SPLB and
    // YSLB columns come back null.
    const RowSet rows = db.query(
        u"SELECT m.FLH, m.SPBH, m.SPYS, m.SPGG, m.SPPC, m.HWMC, m.SL, m.JS, m.SJSL, m.DJ, m.SAV, m.HSDJ, "
        u"m.ZK, "
        "m.JE, m.SE, m.JSHJ, m.ZRJE, m.BZFS, m.ZYDH, m.CBDJ, m.CBJE, b.PartName, b.PartUnit, b.SPLB, "
        "b.SPYS AS YSLB FROM %1 m LEFT JOIN BOMPM b ON b.PartNumber = m.SPBH WHERE m.%2 = ? "
        "ORDER BY m.FLH, m.JS"_qs.arg(t.table, t.numberField),
        {number});
    // Fields by their place in the select list: a document's lines are read in one go, thousands at a time.
    auto text = [](const Row& r, int i) { return stored::toText(r.value(i)); };
    auto real = [](const Row& r, int i) { return stored::toNumber(r.value(i)); };
    auto money = [](const Row& r, int i) { return Money::fromVariant(r.value(i)); };
    auto numberOrNull = [](const Row& r, int i) {
        const QVariant v = r.value(i);
        return v.isNull() ? QVariant() : QVariant(stored::toNumber(v));
    };
    QVector<StoredLine> lines;
    lines.reserve(rows.size());
    for (const Row& r : rows) {
        StoredLine l;
        // These indices follow the select list above. Adding a column anywhere but at the end
        // shifts every later index.
        l.FLH = static_cast<int>(stored::toInteger(r.value(0)));
        l.SPBH = text(r, 1);
        l.SPYS = text(r, 2);
        l.SPGG = text(r, 3);
        l.SPPC = text(r, 4);
        l.HWMC = text(r, 5);
        l.SL = real(r, 6);
        l.JS = static_cast<int>(stored::toInteger(r.value(7)));
        l.SJSL = real(r, 8);
        l.DJ = money(r, 9);
        l.SAV = real(r, 10);
        l.HSDJ = money(r, 11);
        l.ZK = real(r, 12);
        l.JE = real(r, 13);
        l.SE = real(r, 14);
        l.JSHJ = real(r, 15);
        l.ZRJE = money(r, 16);
        l.BZFS = text(r, 17);
        l.ZYDH = text(r, 18);
        // A database null is kept as an invalid QVariant rather than being read as 0.
        l.CBDJ = numberOrNull(r, 19);
        l.CBJE = numberOrNull(r, 20);
        l.PartName = text(r, 21);
        l.PartUnit = text(r, 22);
        l.SPLB = text(r, 23);
        l.YSLB = text(r, 24);
        lines.append(std::move(l));
    }
    return lines;
}

void WriteStoredLines(Database& db, const QString& kind, const QString& number,
                      const QVector<StoredLine>& lines) {
    const LineTable t = checkedTable(kind);
    db.transaction([&] {
        // The old lines are deleted before the new ones are inserted, so the stored set becomes
        // exactly `lines`. An empty vector leaves the document with no lines.
        db.exec(u"DELETE FROM %1 WHERE %2 = ?"_qs.arg(t.table, t.numberField), {number});
        QVariantList params;
        // Lines go in batches of kLinesPerInsert. For example, 95 lines give statements of 40, 40
        // and 15 lines, and the last count comes from the min.
        for (int first = 0; first < lines.size(); first += kLinesPerInsert) {
            const int count = std::min<int>(kLinesPerInsert, lines.size() - first);
            params.clear();
            params.reserve(count * kValuesPerLine);
            for (int i = first; i < first + count; ++i) appendValues(params, number, lines[i]);
            db.exec(insertStatement(t, count), params);
        }
    });
}

RecordLines StoredLinesToWrite(const QString& kind, const QVector<StoredLine>& lines) {
    const LineTable t = checkedTable(kind);
    // Splitting kColumns gives the 21 column names without the number field, and each row below
    // carries its values in that order.
    RecordLines out{t.table, t.numberField, kColumns.split(u", "_qs), {}};
    out.rows.reserve(lines.size());
    QVariantList values;
    for (const StoredLine& l : lines) {
        values.clear();
        // appendValues always puts the number first, so an empty placeholder is pushed and then
        // dropped to keep each row aligned with the column list.
        appendValues(values, QString(), l);
        values.removeFirst();  // the number is the store step's
        out.rows.append(values);
    }
    return out;
}

}  // namespace jinlv
