// The till over a shop of 20,000 styles: adding a scanned line and completing a 20-line receipt, each beside
// the plain SQL that does the same reads or writes.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QSqlQuery>
#include <memory>

#include "CounterShop.h"
#include "pos/PosCatalogue.h"
#include "pos/PosReceipt.h"
#include "pos/ReceiptCompletion.h"
#include "store/Database.h"
#include "store/OpenPeriod.h"

namespace {

using namespace jinlv;

using bench::CounterShop;

QString styleCode(Database& db, int i) {
    return db.scalar(u"SELECT PartNumber FROM BOMPM ORDER BY PartNumber LIMIT 1 OFFSET ?"_qs, {i}).toString();
}

// Enter on a scanned code, the size typed, the line added: goods read, sizes of its category read, line added
// (as the till does it; the colour list is read once when the till opens).
void BM_TillAddScannedLine_20kStyles(benchmark::State& state) {
    Database& db = CounterShop();
    const QString code = styleCode(db, 12345);
    PosCatalogue catalogue(db);
    for (auto _ : state) {
        PosReceipt receipt;
        const auto goods = catalogue.goods(code);
        const QStringList sizes = catalogue.sizes(goods->SPLB);
        const QString size = PosCatalogue::match(sizes, sizes.value(1));
        const auto again = catalogue.goods(code);
        receipt.addPiece(again->PartNumber, again->PartName, u"黑色"_qs, size, again->JG1);
        benchmark::DoNotOptimize(receipt.net());
    }
}
BENCHMARK(BM_TillAddScannedLine_20kStyles)->Unit(benchmark::kMicrosecond);

void BM_TillAddScannedLine_20kStyles_PlainSql(benchmark::State& state) {
    Database& db = CounterShop();
    const QString code = styleCode(db, 12345);
    for (auto _ : state) {
        QSqlQuery q(db.connection());
        q.prepare(u"SELECT PartNumber, PartName, SPLB, JG1 FROM BOMPM WHERE PartNumber = ?"_qs);
        q.addBindValue(code);
        q.exec();
        q.next();
        const QString category = q.value(2).toString();
        QSqlQuery s(db.connection());
        s.prepare(
            u"SELECT g.SPGG FROM FZSPLB c JOIN FzSpgg g ON g.SPLB = c.SPLB WHERE c.SPLB = ? AND g.ZT = ? "
            u"ORDER BY g.ID"_qs);
        s.addBindValue(category);
        s.addBindValue(true);
        s.exec();
        QStringList sizes;
        while (s.next()) sizes << s.value(0).toString();
        q.exec();
        q.next();
        benchmark::DoNotOptimize(sizes);
    }
}
BENCHMARK(BM_TillAddScannedLine_20kStyles_PlainSql)->Unit(benchmark::kMicrosecond);

PosReceipt twentyLines(Database& db) {
    PosReceipt r;
    const QString sizes[] = {u"S"_qs, u"M"_qs, u"L"_qs, u"XL"_qs};
    for (int i = 0; i < 20; ++i)
        r.addPiece(styleCode(db, 100 + i / 4), {}, u"黑色"_qs, sizes[i % 4], Money::fromInteger(99 + i));
    r.setAllDiscounts(Money::fromInteger(85));
    return r;
}

// Number taken, header and 20 lines written, approved and posted to the ledger, in one transaction.
void BM_TillComplete20Lines(benchmark::State& state) {
    Database& db = CounterShop();
    const PosReceipt r = twentyLines(db);
    ReceiptCompletion completion(db);
    const QDate day = ReadOpenPeriod(db).start;  // a day the open period accepts
    for (auto _ : state) {
        const CompletionResult result = completion.complete(r, u"收银"_qs, day);
        if (!result.stored) state.SkipWithError(result.message.toStdString().c_str());
    }
}
BENCHMARK(BM_TillComplete20Lines)->Unit(benchmark::kMillisecond);

// The same header and lines written by plain SQL in one transaction, without numbering or posting.
void BM_TillComplete20Lines_PlainSqlInsertOnly(benchmark::State& state) {
    Database& db = CounterShop();
    const PosReceipt r = twentyLines(db);
    int n = 0;
    for (auto _ : state) {
        const QString number = u"P%1"_qs.arg(++n, 8, 10, QChar(u'0'));
        db.transaction([&] {
            QSqlQuery h(db.connection());
            h.prepare(
                u"INSERT INTO Xs_xsd (XSDH, XSZT, KHBH, XSLB, HWMC, KPRQ, JSHJ) VALUES (?, 1, '001', 0, "
                u"'门店', ?, ?)"_qs);
            h.addBindValue(number);
            h.addBindValue(QDate::currentDate());
            h.addBindValue(r.net().toDouble());
            h.exec();
            QSqlQuery l(db.connection());
            l.prepare(
                u"INSERT INTO Xs_xsdmx (XSDH, SPBH, SPYS, SPGG, HWMC, SL, DJ, JE) VALUES (?, ?, ?, ?, "
                u"'门店', "
                u"?, ?, ?)"_qs);
            for (const PosLine& line : r.lines()) {
                l.addBindValue(number);
                l.addBindValue(line.SPBH);
                l.addBindValue(line.SPYS);
                l.addBindValue(line.SPGG);
                l.addBindValue(double(line.quantity));
                l.addBindValue(line.unitPrice().toDouble());
                l.addBindValue(line.amount().toDouble());
                l.exec();
            }
        });
    }
}
BENCHMARK(BM_TillComplete20Lines_PlainSqlInsertOnly)->Unit(benchmark::kMillisecond);

}  // namespace
