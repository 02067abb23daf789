#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace jinlv {
class Database;
}

namespace jinlv::test {

// Small builders for the period tests: an account book, ledger rows and documents written as plain rows.

// Sets up the book with (year, month) as the first and the open period.
void SetUpBook(Database& db, int year, int month, int offset = 0);
int OpenPeriodNumber(Database& db);

void AddStockRow(Database& db, int qj, const QString& warehouse, const QString& goods, double qcsl,
                 double qcdj, double lrsl, double lrje, double lcsl, const QString& size = u"M"_qs);
void AddGoodsRow(Database& db, int qj, const QString& goods, double qcsl, double qcje, double lrsl,
                 double lrje, double lcsl);

struct LineSpec {
    QString goods;
    double quantity = 0;
    double price = 0;
    double amount = 0;  // JE; 0 means quantity × price
    int group = 1;      // FLH
    QString size = u"M"_qs;
    QString colour = u"黑色"_qs;
    QString warehouse = u"门店"_qs;  // the line's warehouse
    int slot = 1;                    // JS
};

// Sales documents and returns (XSLB 0/1) and purchase receipts and returns (JHLB 0/1), with header warehouse
// "门店" unless given.
void AddSale(Database& db, const QString& number, int kind, const QDate& date, bool approved,
             const QList<LineSpec>& lines, const QString& customer = u"C1"_qs);
void AddPurchase(Database& db, const QString& number, int kind, const QDate& date, bool approved,
                 const QList<LineSpec>& lines, const QString& supplier = u"S1"_qs);
void AddStockDocument(Database& db, const QString& number, int kind, const QDate& date,
                      const QString& movementType, const QList<LineSpec>& lines);
void AddTransfer(Database& db, const QString& number, int kind, const QDate& date, const QString& from,
                 const QString& to, const QList<LineSpec>& lines);
void AddProductionTransfer(Database& db, const QString& number, const QDate& date,
                           const QList<LineSpec>& lines);

// Every row of a table as text, sorted: compare two moments of a table.
QStringList TableRows(Database& db, const QString& table);
// The tables a period operation may change, with SYSFZXX.
QStringList PeriodState(Database& db);

}  // namespace jinlv::test
