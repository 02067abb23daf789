// The record navigator's save of a sales header with 100 lines, beside the plain SQL that stores the same
// rows in one transaction; and an edit's save with and without the row-version check.
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

#include "docframe/RecordNavigator.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace {

using namespace jinlv;

// The number of detail lines in every saved document, which lineRows builds.
constexpr int kLines = 100;

// A fresh delivered database in a folder of its own; `withRowVersion` false drops the headers' ROWVER, as a
// database without the column would be.
std::unique_ptr<Database> freshDb(QTemporaryDir& dir, bool withRowVersion = true) {
    // The database file is created inside the caller's temporary directory. The callers declare
    // `dir` before `db`, so the database is destroyed before the directory removes its folder.
    auto d = Database::open(u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
    CreateDeliveredDatabase(*d);
    // The column is dropped after the delivered schema exists. The edit benchmark's argument 0
    // uses this to measure a save without the row-version check.
    if (!withRowVersion) d->exec(u"ALTER TABLE Xs_xsd DROP COLUMN ROWVER"_qs);
    return d;
}

// Line i gets FLH i and SPBH "K" followed by i % 50 padded to four digits. For example, i = 7
// gives "K0007" and i = 57 also gives "K0007", so each code appears twice in the 100 lines. JE is
// 199.0, which is SL 2 × DJ 99.5.
QVector<QVariantList> lineRows() {
    QVector<QVariantList> rows;
    for (int i = 1; i <= kLines; ++i)
        rows.push_back({i, u"K%1"_qs.arg(i % 50, 4, 10, QChar(u'0')), u"黑色"_qs, u"M"_qs, 2, 99.5, 199.0});
    return rows;
}
// The order of these columns must match the order of the values in each row from lineRows.
const QStringList kLineColumns{u"FLH"_qs, u"SPBH"_qs, u"SPYS"_qs, u"SPGG"_qs, u"SL"_qs, u"DJ"_qs, u"JE"_qs};

// A sales screen as the document screens wire it: header fields, 100 lines, the counter's number.
struct SalesScreen {
    // SaveFields and UpdateEdit set the same header fields; they differ only in that SaveFields
    // takes a number first. SaveMX and UpdateMx both store the same 100 rows under XSDH in
    // Xs_xsdmx.
    explicit SalesScreen(Database& db) : nav(db) {
        nav.Str_SelectFrom = u" SELECT Xs_xsd.* FROM Xs_xsd"_qs;
        nav.setStr_Where(u" WHERE Xs_xsd.XSLB = 0 "_qs);
        nav.Str_Order = u" ORDER BY Xs_xsd.XSDH "_qs;
        nav.setNumberingKind(u"XS"_qs);
        nav.setTable(u"Xs_xsd"_qs, u"XSDH"_qs);
        auto header = [this] {
            RecordSet& rs = nav.C_RS();
            rs.setField(u"XSLB"_qs, 0);
            rs.setField(u"KHBH"_qs, u"001"_qs);
            rs.setField(u"KPRQ"_qs, QDate(2026, 12, 12));
            rs.setField(u"BZ"_qs, u"备注"_qs);
            rs.setField(u"JSHJ"_qs, 19900.0);
        };
        nav.events.SaveFields = [this, header] {
            nav.takeNumberOnSave();
            header();
        };
        nav.events.UpdateEdit = header;
        // The lambda reads the `rows` member when it is called, not when it is built, so it relies
        // on `this` staying valid.
        auto lines = [this] { nav.storeLines({u"Xs_xsdmx"_qs, u"XSDH"_qs, kLineColumns, rows}); };
        nav.events.SaveMX = lines;
        nav.events.UpdateMx = lines;
        nav.events.ShowFields = [this] { shown = nav.C_RS().current().text(u"XSDH"_qs); };
    }
    RecordNavigator nav;
    // The rows are built once, at construction, so the timed saves never rebuild them.
    QVector<QVariantList> rows = lineRows();
    QString shown;
};

// In each iteration the first Add press starts a record and the second press saves it. The
// navigator is then expected to be back in Browsing, and any other mode is reported as a refused
// save. Every iteration adds a new header with its 100 lines, so the tables grow from run to run.
void BM_NavigatorSave_100Lines(benchmark::State& state) {
    QTemporaryDir dir;
    auto db = freshDb(dir);
    SalesScreen s(*db);
    s.nav.C_IniConFrm();
    for (auto _ : state) {
        s.nav.press(RecordNavigator::Add);
        s.nav.press(RecordNavigator::Add);
        if (s.nav.mode() != RecordNavigator::Mode::Browsing) state.SkipWithError("the save was refused");
    }
}
BENCHMARK(BM_NavigatorSave_100Lines)->Unit(benchmark::kMillisecond);

// All statements are prepared once, outside the loop. Each iteration raises the XS counter, reads
// it back, forms the number from it (a BHZ of 42 gives "XS0000042"), and then writes the header
// and 100 lines.
void BM_NavigatorSave_100Lines_PlainSql(benchmark::State& state) {
    QTemporaryDir dir;
    auto db = freshDb(dir);
    QSqlDatabase& c = db->connection();
    const QVector<QVariantList> rows = lineRows();
    QSqlQuery number(c), peek(c), header(c), line(c);
    number.prepare(u"UPDATE SysFzBh SET BHZ = BHZ + 1 WHERE QZ = ?"_qs);
    peek.prepare(u"SELECT QZ, BHZ FROM SysFzBh WHERE QZ = ?"_qs);
    header.prepare(u"INSERT INTO Xs_xsd (XSDH, XSLB, KHBH, KPRQ, BZ, JSHJ) VALUES (?, 0, '001', ?, ?, ?)"_qs);
    line.prepare(
        u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SPYS, SPGG, SL, DJ, JE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_qs);
    for (auto _ : state) {
        // A QSqlQuery built with a query text runs it at once. BEGIN IMMEDIATE makes SQLite take
        // the write lock at the start of the transaction rather than at the first write.
        QSqlQuery(u"BEGIN IMMEDIATE"_qs, c);
        number.addBindValue(u"XS"_qs);
        number.exec();
        peek.addBindValue(u"XS"_qs);
        peek.exec();
        peek.next();
        const QString dh = u"XS"_qs + QString::number(peek.value(1).toLongLong()).rightJustified(7, u'0');
        // The read is finished before the inserts, so its result is not kept open while they run.
        peek.finish();
        for (const QVariant& v : QVariantList{dh, QDate(2026, 12, 12), u"备注"_qs, 19900.0})
            header.addBindValue(v);
        header.exec();
        for (const QVariantList& r : rows) {
            // The line's XSDH is bound first, followed by the seven values in kLineColumns order.
            // This matches the column list of the prepared INSERT.
            line.addBindValue(dh);
            for (const QVariant& v : r) line.addBindValue(v);
            line.exec();
        }
        QSqlQuery(u"COMMIT"_qs, c);
    }
}
BENCHMARK(BM_NavigatorSave_100Lines_PlainSql)->Unit(benchmark::kMillisecond);

// Edit and save the same header again and again: 0 without ROWVER, 1 with the row-version check.
void BM_NavigatorEditSave_100Lines(benchmark::State& state) {
    // Argument 1 keeps ROWVER and argument 0 drops it. One header is saved before the loop; every
    // iteration then presses Edit and saves that same header and its lines again.
    QTemporaryDir dir;
    auto db = freshDb(dir, state.range(0) == 1);
    SalesScreen s(*db);
    s.nav.C_IniConFrm();
    s.nav.press(RecordNavigator::Add);
    s.nav.press(RecordNavigator::Add);
    for (auto _ : state) {
        s.nav.press(RecordNavigator::Edit);
        s.nav.press(RecordNavigator::Add);
        if (s.nav.mode() != RecordNavigator::Mode::Browsing) state.SkipWithError("the save was refused");
    }
}
BENCHMARK(BM_NavigatorEditSave_100Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
