#include "output/PrintStaging.h"

#include <QStringList>
#include <array>

#include "store/AmountInWords.h"
#include "store/Database.h"
#include "store/SizeGroupTables.h"

namespace jinlv {

namespace {
constexpr int kSlots = SizeGroupTables::kCatchAllSlot;

struct LineTables {
    QString header, lines, key;
};

std::optional<LineTables> tablesOf(const QString& kind) {
    if (kind == u"XS"_qs || kind == u"XT"_qs) return LineTables{u"Xs_xsd"_qs, u"Xs_xsdmx"_qs, u"XSDH"_qs};
    if (kind == u"JH"_qs || kind == u"JT"_qs) return LineTables{u"Cg_Jhd"_qs, u"Cg_Jhdmx"_qs, u"JHDH"_qs};
    return std::nullopt;
}

// A quantity as the size list shows it: 3, 2.5.
QString quantityText(double value) {
    return QString::number(value, 'g', 15);
}

struct StagingRow {
    qint64 FLH = 0;
    QVariantList lineFields;  // SPBH … ZYDH, in the order of kLineFields
    std::array<double, kSlots + 1> sizes{};
    QString BZFS;
};

const QStringList kInsertFields = {u"DH"_qs, u"FLH"_qs,  u"SPBH"_qs, u"SL"_qs,   u"JS"_qs,   u"SJSL"_qs,
                                   u"DJ"_qs, u"JE"_qs,   u"HSDJ"_qs, u"SAV"_qs,  u"SE"_qs,   u"JSHJ"_qs,
                                   u"ZK"_qs, u"ZRJE"_qs, u"HWMC"_qs, u"SPYS"_qs, u"SPPC"_qs, u"ZYDH"_qs};

QString insertStatement() {
    QStringList fields = kInsertFields;
    for (int s = 1; s <= kSlots; ++s) fields << u"SPGG"_qs + QString::number(s);
    fields << u"BZFS"_qs << u"DX"_qs;
    return u"INSERT INTO SysPrintTemp ("_qs + fields.join(u", "_qs) + u") VALUES ("_qs +
           QStringList(fields.size(), u"?"_qs).join(u", "_qs) + u")"_qs;
}
}  // namespace

bool UsesPrintStaging(const QString& kind) {
    return tablesOf(kind).has_value();
}

void DeletePrintStaging(Database& db, const QString& number) {
    db.exec(u"DELETE FROM SysPrintTemp WHERE DH = ?"_qs, {number});
}

int FillPrintStaging(Database& db, const SizeGroupTables& sizes, const QString& kind, const QString& number) {
    const auto t = tablesOf(kind);
    if (!t) return -1;
    int written = 0;
    db.transaction([&] {
        DeletePrintStaging(db, number);
        const QVariant total =
            db.scalar(u"SELECT JSHJ FROM "_qs + t->header + u" WHERE "_qs + t->key + u" = ?"_qs, {number});
        const QString words = AmountInWords(Money::fromVariant(total).toPlainText(2));
        const RowSet lines = db.query(
            u"SELECT m.FLH, m.SPBH, m.SL, m.JS, m.SJSL, m.DJ, m.HSDJ, m.SAV, m.ZK, m.ZRJE, m.HWMC, m.SPYS, "
            u"m.SPPC, "
            "m.ZYDH, m.SPGG, b.SPLB FROM "_qs +
                t->lines + u" m LEFT JOIN BOMPM b ON b.PartNumber = m.SPBH WHERE m."_qs + t->key +
                u" = ? ORDER BY m.FLH, m.JS"_qs,
            {number});

        QVector<StagingRow> rows;
        for (const Row& line : lines) {
            const qint64 flh = line.integer(u"FLH"_qs);
            if (rows.isEmpty() || rows.last().FLH != flh) {
                // The first line of a grid row carries the row's prices; amounts follow from its total
                // quantity.
                const double sjsl = line.number(u"SJSL"_qs);
                const double dj = line.money(u"DJ"_qs).toDouble();
                const double hsdj = line.money(u"HSDJ"_qs).toDouble();
                StagingRow r;
                r.FLH = flh;
                r.lineFields = {number,
                                flh,
                                line.value(u"SPBH"_qs),
                                sjsl,
                                line.integer(u"JS"_qs),
                                sjsl,
                                line.money(u"DJ"_qs).toPlainText(),
                                sjsl * dj,
                                line.money(u"HSDJ"_qs).toPlainText(),
                                line.number(u"SAV"_qs),
                                sjsl * (hsdj - dj),
                                sjsl * hsdj,
                                line.number(u"ZK"_qs),
                                line.money(u"ZRJE"_qs).toPlainText(),
                                line.value(u"HWMC"_qs),
                                line.value(u"SPYS"_qs),
                                line.value(u"SPPC"_qs),
                                line.value(u"ZYDH"_qs)};
                rows.append(r);
            }
            StagingRow& r = rows.last();
            const QString size = line.trimmed(u"SPGG"_qs);
            const double quantity = line.number(u"SL"_qs);
            const int slot = sizes.SizeSlotOf(size, line.trimmed(u"SPLB"_qs));
            if (slot == kSlots)
                r.sizes[slot] += quantity;
            else
                r.sizes[slot] = quantity;
            r.BZFS += u"  "_qs + size + u' ' + quantityText(quantity);
        }

        const QString insert = insertStatement();
        for (const StagingRow& r : rows) {
            QVariantList params = r.lineFields;
            for (int s = 1; s <= kSlots; ++s) params << r.sizes[s];
            params << r.BZFS << words;
            db.exec(insert, params);
        }
        written = rows.size();
    });
    return written;
}

}  // namespace jinlv
