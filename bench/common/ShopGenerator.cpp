/*
 * Writes a shop straight into an open database through prepared INSERTs. It first reads the size
 * slots from the database's own size table. Then, inside one transaction, it writes styles,
 * customers and suppliers, and after them documents whose lines draw on those styles through a
 * fixed-seed random generator. Line counts per document are spread so that the total reaches the
 * requested number exactly. At the end the document number counters are set, and the optional
 * progress callback is called at milestones along the way.
 */
#include "ShopGenerator.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

#include "store/Database.h"

namespace jinlv::bench {

namespace {

// Kept in memory for each generated style so that document lines can reuse its code, price and
// cost without reading them back.
struct Style {
    QString code;
    QString category;
    double price;
    double cost;
};

// Runs one prepared statement many times; values are bound positionally.
class Inserter {
public:
    Inserter(Database& db, const QString& sql) : q_(db.connection()) { q_.prepare(sql); }
    void run(const QVariantList& values) {
        // Values bind by position from 0, so their order must match the statement's placeholders;
        // a failed exec throws DbError with the driver's text, which leaves the transaction lambda
        // in GenerateShop.
        for (int i = 0; i < values.size(); ++i) q_.bindValue(i, values[i]);
        if (!q_.exec()) throw DbError(DbError::Kind::Statement, q_.lastError().text());
    }

private:
    QSqlQuery q_;
};

}  // namespace

GeneratedShop GenerateShop(Database& db, const ShopSize& size,
                           const std::function<void(const QString&)>& progress) {
    QElapsedTimer clock;
    clock.start();
    // A fixed seed makes every run draw the same prices, picks and quantities.
    QRandomGenerator rng(20041201);
    GeneratedShop result;

    const QStringList colours = {u"黑色"_qs, u"白色"_qs, u"红色"_qs, u"蓝色"_qs,
                                 u"灰色"_qs, u"卡其"_qs, u"藏青"_qs};
    // Sizes as the "(全部)" group names its slots; shoes use their own run.
    QVector<QPair<QString, int>> clothingSizes, shoeSizes;
    // Keeps only active rows of the group named (全部), in ID order, as pairs of size name and slot
    // ID; the slot is written into each line's JS column.
    for (const Row& r :
         db.query(u"SELECT SPLB, ID, SPGG FROM FzSpgg WHERE ZT = ? ORDER BY SPLB, ID"_qs, {true})) {
        if (r.text(u"SPLB"_qs) == u"(全部)"_qs)
            clothingSizes.append({r.text(u"SPGG"_qs), int(r.integer(u"ID"_qs))});
    }
    // Fallback when no such group exists: four sizes with slots 1 to 4, so the line loop always
    // has at least one size to draw.
    if (clothingSizes.isEmpty()) clothingSizes = {{u"S"_qs, 1}, {u"M"_qs, 2}, {u"L"_qs, 3}, {u"XL"_qs, 4}};
    shoeSizes = clothingSizes;

    db.transaction([&] {
        QVector<Style> styles;
        Inserter goods(
            db,
            u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPSB, SPLB, SPYS, JG1, JG2, JG3, JG4, "
            "JG5, JG6, PartSM, SPBZ, SPTM) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_qs);
        // Codes are K plus the index padded to five digits (i = 42 gives K00042); prices run from
        // 49 to 998 because bounded(950) yields 0 to 949, and cost is price × 0.55 rounded, so 100
        // gives 55.
        for (int i = 1; i <= size.styles; ++i) {
            const QString code = u"K%1"_qs.arg(i, 5, 10, QChar(u'0'));
            const double price = 49 + rng.bounded(950);
            const double cost = std::round(price * 0.55);
            styles.append({code, u"(全部)"_qs, price, cost});
            // JG1 to JG6 get price, cost, then 90%, 80% and 70% of price, then cost again; the
            // barcode is the code with 01 appended.
            goods.run({code, u"款式%1"_qs.arg(i), u"件"_qs, u"锦履"_qs, u"(全部)"_qs, u"全部"_qs, price, cost,
                       price * 0.9, price * 0.8, price * 0.7, cost, u" "_qs, u" "_qs, code + u"01"_qs});
        }
        Inserter customer(db, u"INSERT INTO JcxxKh (KHBH, KHJC, KHMC, KHDZ, TEL) VALUES (?,?,?,?,?)"_qs);
        // Customers are numbered C plus five digits and suppliers S plus four; each document's
        // partner is drawn from 1 to the same count in the same format, so it names one of these
        // rows.
        for (int i = 1; i <= size.customers; ++i)
            customer.run({u"C%1"_qs.arg(i, 5, 10, QChar(u'0')), u"客户%1"_qs.arg(i),
                          u"客户%1服饰商行"_qs.arg(i), u"城南路%1号"_qs.arg(i),
                          u"0591-%1"_qs.arg(80000000 + i)});
        Inserter supplier(db, u"INSERT INTO JcxxCs (CSBH, CSJC, CSMC, CSDZ, TEL) VALUES (?,?,?,?,?)"_qs);
        for (int i = 1; i <= size.suppliers; ++i)
            supplier.run({u"S%1"_qs.arg(i, 4, 10, QChar(u'0')), u"厂商%1"_qs.arg(i),
                          u"厂商%1制衣厂"_qs.arg(i), u"工业区%1号"_qs.arg(i),
                          u"0595-%1"_qs.arg(20000000 + i)});
        if (progress) progress(u"master data: %1 styles"_qs.arg(size.styles));

        const QString lineColumns =
            u"FLH, SPBH, SPYS, SPGG, SPPC, HWMC, SL, JS, SJSL, DJ, SAV, HSDJ, ZK, JE, SE, JSHJ, "
            "ZRJE, BZFS, ZYDH, CBDJ, CBJE"_qs;
        Inserter saleHeader(
            db,
            u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, GZBH, XSRY, BMMC, HWMC, FPHM, "
            "HKHJ, SKHJ, JSHJ, ZRHJ, BZ, CZRY, SHRY) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_qs);
        Inserter saleLine(db, u"INSERT INTO Xs_xsdmx (XSDH, "_qs + lineColumns +
                                  u") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_qs);
        Inserter buyHeader(
            db,
            u"INSERT INTO Cg_Jhd (JHDH, JHLB, JHZT, CSBH, KPRQ, GZBH, JHRY, BMMC, HWMC, FPHM, "
            "HKHJ, SKHJ, JSHJ, ZRHJ, BZ, CZRY, SHRY) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_qs);
        Inserter buyLine(db, u"INSERT INTO Cg_Jhdmx (JHDH, "_qs + lineColumns +
                                 u") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"_qs);

        const QDate monthStart(2026, 12, 1);
        // At least one document, so the division below never divides by zero; linesPerDoc may be
        // fractional, as with 10 lines over 4 documents giving 2.5.
        const int docs = std::max(1, size.documents);
        const double linesPerDoc = double(size.lines) / docs;
        int linesWritten = 0;
        for (int d = 0; d < docs; ++d) {
            // Every fifth document (d = 4, 9, 14 and so on) is a purchase numbered JH and the rest
            // are sales numbered XS, both carrying d + 1 padded to seven digits, so no two
            // documents share a number.
            const bool purchase = d % 5 == 4;
            const QString number =
                (purchase ? u"JH"_qs : u"XS"_qs) + QString::number(d + 1).rightJustified(7, u'0');
            // Spreads documents over 28 days using integer division: with 1,000 documents, d = 0
            // to 35 fall on day 0 and d = 999 falls on day 27.
            const QDate date = monthStart.addDays(d * 28 / docs);
            // The target is the rounded running quota minus what has already been written, so
            // rounding never drifts: at 2.5 per document the targets are 3, 2, 3, 2 for running
            // totals 3, 5, 8, 10.
            const int target = int(std::round((d + 1) * linesPerDoc)) - linesWritten;
            double net = 0, tax = 0, gross = 0;
            int flh = 0;
            int written = 0;
            while (written < target) {
                const Style& s = styles[rng.bounded(styles.size())];
                const QString colour = colours[rng.bounded(colours.size())];
                // One pick covers 1 to min(6, size count) consecutive sizes of one style and
                // colour, cut down to the lines still needed, so written ends exactly at target.
                const int sizesInRow =
                    std::min<int>(target - written, 1 + rng.bounded(std::min<int>(6, clothingSizes.size())));
                ++flh;
                // first runs from 0 to size count minus sizesInRow, so first + k never passes the
                // end of clothingSizes.
                const int first = rng.bounded(clothingSizes.size() - sizesInRow + 1);
                QVector<int> qty(sizesInRow);
                int rowQty = 0;
                // Each size gets a quantity from 1 to 6; rowQty is their sum and is stored on
                // every line of the pick.
                for (int k = 0; k < sizesInRow; ++k) rowQty += qty[k] = 1 + rng.bounded(6);
                const double price = purchase ? s.cost : s.price;
                for (int k = 0; k < sizesInRow; ++k) {
                    const auto& [sizeName, slot] = clothingSizes[first + k];
                    // Purchases are priced at cost and sales at the selling price; tax is 17%
                    // rounded to cents, so 3 × 120 = 360 gives 61.20.
                    const double je = qty[k] * price, se = std::round(je * 0.17 * 100) / 100;
                    net += je;
                    tax += se;
                    gross += je + se;
                    const QVariantList values = {number,       flh,
                                                 s.code,       colour,
                                                 sizeName,     u" "_qs,
                                                 u"门店"_qs,   qty[k],
                                                 slot,         rowQty,
                                                 price,        17,
                                                 price * 1.17, 100,
                                                 je,           se,
                                                 je + se,      0,
                                                 u" "_qs,      u" "_qs,
                                                 s.cost,       s.cost * qty[k]};
                    (purchase ? buyLine : saleLine).run(values);
                }
                written += sizesInRow;
            }
            linesWritten += written;
            const QString partner = purchase
                                        ? u"S%1"_qs.arg(1 + rng.bounded(size.suppliers), 4, 10, QChar(u'0'))
                                        : u"C%1"_qs.arg(1 + rng.bounded(size.customers), 5, 10, QChar(u'0'));
            // The header is written after its lines and carries their summed net, tax and gross;
            // its status is 0 for every third document (d % 3 == 0) and 1 otherwise.
            const QVariantList header = {number,
                                         0,
                                         d % 3 == 0 ? 0 : 1,
                                         partner,
                                         date,
                                         u"E001"_qs,
                                         u"店员"_qs,
                                         u"门店部"_qs,
                                         u"门店"_qs,
                                         u" "_qs,
                                         net,
                                         tax,
                                         gross,
                                         0,
                                         u" "_qs,
                                         u"System"_qs,
                                         u"System"_qs};
            (purchase ? buyHeader : saleHeader).run(header);
            // Reports every 20,000 documents, so a run with fewer documents only reports the
            // master-data message.
            if (progress && (d + 1) % 20000 == 0)
                progress(u"documents: %1, lines: %2"_qs.arg(d + 1).arg(linesWritten));
        }
        result.documents = docs;
        result.lines = linesWritten;
        // Sets both the XS and JH counters to the document count, which is the highest index
        // either numbering used.
        db.exec(u"UPDATE SysFzBh SET BHZ = ? WHERE QZ IN ('XS', 'JH')"_qs, {docs});
    });
    // The elapsed time covers reading the size table as well as the whole transaction.
    result.seconds = clock.elapsed() / 1000.0;
    return result;
}

}  // namespace jinlv::bench
