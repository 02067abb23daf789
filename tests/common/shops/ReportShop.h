/*
 * Builds the report test shop. Helpers in namespace shop each insert one sales or purchase header,
 * one document line, one stock ledger row or one voucher. They fill fixed columns (clerk E01,
 * location 门店, 17% tax) with constants, so tests pass only the values reports vary on.
 * FillReportShop runs them all in one transaction, inserting goods, customers and suppliers first.
 * Dates are ISO strings turned into QDate values.
 */
#pragma once

#include <QDate>

#include "store/Database.h"

namespace jinlv::test {

namespace shop {

// kind goes to XSLB and state to XSZT; the shop uses kind 1 for a return and state 0 for an
// unapproved sale. The invoice number is F plus the document number, e.g. FXS1.
inline void sale(Database& db, const QString& number, int kind, int state, const QString& date,
                 const QString& customer, const QString& cashier) {
    db.exec(
        u"INSERT INTO Xs_xsd (XSDH, XSLB, XSZT, KHBH, KPRQ, GZBH, XSRY, BMMC, CZRY, FPHM) "
        u"VALUES (?, ?, ?, ?, ?, 'E01', '张三', '门市部', ?, ?)"_qs,
        {number, kind, state, customer, QDate::fromString(date, Qt::ISODate), cashier, u"F"_qs + number});
}

// One stored line; a return's quantities are stored positive, the header's kind makes them count negatively.
inline void line(Database& db, const QString& table, const QString& number, int group, const QString& goods,
                 const QString& colour, const QString& size, double quantity, double groupQuantity,
                 double price, double allowance = 0) {
    // Sales lines key on XSDH; any other table is taken as a purchase line keyed on JHDH.
    const QString key = table == u"Xs_xsdmx"_qs ? u"XSDH"_qs : u"JHDH"_qs;
    // Amounts derive from quantity and price at 17% tax: 2 at 100 gives JE 200, SE 34, JSHJ 234
    // and HSDJ 117, while discount ZK is always 100.
    db.exec(u"INSERT INTO "_qs + table + u" ("_qs + key +
                u", FLH, JS, SPBH, SPYS, SPGG, HWMC, SL, SJSL, DJ, HSDJ, ZK, JE, SE, JSHJ, ZRJE) "
                u"VALUES (?, ?, 1, ?, ?, ?, '门店', ?, ?, ?, ?, 100, ?, ?, ?, ?)"_qs,
            {number, group, goods, colour, size, quantity, groupQuantity, price, price * 1.17,
             quantity * price, quantity * price * 0.17, quantity * price * 1.17, allowance});
}

// Purchases are always stored with state 1; kind 1 marks a purchase return.
inline void purchase(Database& db, const QString& number, int kind, const QString& date,
                     const QString& supplier) {
    db.exec(
        u"INSERT INTO Cg_Jhd (JHDH, JHLB, JHZT, CSBH, KPRQ, GZBH, JHRY, FPHM) "
        u"VALUES (?, ?, 1, ?, ?, 'E01', '张三', ?)"_qs,
        {number, kind, supplier, QDate::fromString(date, Qt::ISODate), u"F"_qs + number});
}

// The last three numbers are opening, received and issued quantities; period 0 is the open period,
// and a period such as 202611 a closed one.
inline void stock(Database& db, int period, const QString& goods, const QString& size, const QString& colour,
                  double opening, double received, double issued) {
    db.exec(
        u"INSERT INTO Kc_Kczz (QJ, HWMC, SPBH, SPGG, SPYS, QCSL, LRSL, LCSL) VALUES (?, '门店', ?, ?, ?, ?, ?, ?)"_qs,
        {period, goods, size, colour, opening, received, issued});
}

// ledger goes to PZXZ and kind to PZLX. The summary PZZY is kind followed by 摘要, and approved
// fills SH.
inline void voucher(Database& db, const QString& number, const QString& ledger, const QString& partner,
                    const QString& date, const QString& kind, const QString& settlement, double debit,
                    double credit, bool approved = true) {
    db.exec(
        u"INSERT INTO FzCw_Pzk (SYH, PZLX, PZXZ, RQ, JSFS, KHBH, GZBH, SH, PZZY, JFHJ, DFHJ) "
        u"VALUES (?, ?, ?, ?, ?, ?, 'E01', ?, ?, ?, ?)"_qs,
        {number, kind, ledger, QDate::fromString(date, Qt::ISODate), settlement, partner, approved,
         kind + u"摘要"_qs, debit, credit});
}

}  // namespace shop

// Two goods of category "上衣", sales on three days with a return, an unapproved sale and one before the
// range; purchases from two suppliers on two dates each and a purchase return; stock ledger rows of the open
// and of a closed period; receivable and payable vouchers before and in the period, a deposit, an unapproved
// voucher and one after the period.
inline void FillReportShop(Database& db) {
    using namespace shop;
    db.transaction([&] {
        db.exec(
            u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB, JG1, JG2) VALUES "
            u"('A001', '衬衫', '件', '上衣', 100, 60), ('A002', '外套', '件', '上衣', 200, 120)"_qs);
        // O''Brien is the SQL escape of a single quote, giving a customer name with an apostrophe.
        db.exec(u"INSERT INTO JcxxKh (KHBH, KHMC) VALUES ('C01', '甲商店'), ('C02', 'O''Brien 店')"_qs);
        db.exec(u"INSERT INTO JcxxCs (CSBH, CSMC) VALUES ('S01', '丙厂'), ('S02', '丁厂')"_qs);

        // XS1 has two lines in group 1 with group quantity 5 (2 of S plus 3 of M) and one line in
        // group 2.
        sale(db, u"XS1"_qs, 0, 1, u"2026-12-01"_qs, u"C01"_qs, u"王五"_qs);
        line(db, u"Xs_xsdmx"_qs, u"XS1"_qs, 1, u"A001"_qs, u"红"_qs, u"S"_qs, 2, 5, 100);
        line(db, u"Xs_xsdmx"_qs, u"XS1"_qs, 1, u"A001"_qs, u"红"_qs, u"M"_qs, 3, 5, 100);
        line(db, u"Xs_xsdmx"_qs, u"XS1"_qs, 2, u"A002"_qs, u"蓝"_qs, u"L"_qs, 1, 1, 200);
        sale(db, u"XS2"_qs, 0, 1, u"2026-12-02"_qs, u"C02"_qs, u"赵六"_qs);
        // Both XS2 lines sell at 90 with an allowance of 10 each.
        line(db, u"Xs_xsdmx"_qs, u"XS2"_qs, 1, u"A001"_qs, u"红"_qs, u"S"_qs, 1, 2, 90, 10);
        line(db, u"Xs_xsdmx"_qs, u"XS2"_qs, 1, u"A001"_qs, u"红"_qs, u"26"_qs, 1, 2, 90,
             10);  // an inactive size
        sale(db, u"XS3"_qs, 0, 1, u"2026-12-03"_qs, u"C01"_qs, u"王五"_qs);
        line(db, u"Xs_xsdmx"_qs, u"XS3"_qs, 1, u"A002"_qs, u"蓝"_qs, u"L"_qs, 2, 2, 200);
        sale(db, u"XT1"_qs, 1, 1, u"2026-12-03"_qs, u"C01"_qs, u"王五"_qs);  // a return of 2
        line(db, u"Xs_xsdmx"_qs, u"XT1"_qs, 1, u"A001"_qs, u"红"_qs, u"S"_qs, 2, 2, 100);
        sale(db, u"XS4"_qs, 0, 0, u"2026-12-02"_qs, u"C01"_qs, u"王五"_qs);  // not approved
        line(db, u"Xs_xsdmx"_qs, u"XS4"_qs, 1, u"A001"_qs, u"红"_qs, u"M"_qs, 5, 5, 100);
        sale(db, u"XS5"_qs, 0, 1, u"2026-11-30"_qs, u"C01"_qs, u"王五"_qs);  // before the range
        line(db, u"Xs_xsdmx"_qs, u"XS5"_qs, 1, u"A001"_qs, u"红"_qs, u"S"_qs, 9, 9, 100);

        purchase(db, u"JH1"_qs, 0, u"2026-12-01"_qs, u"S01"_qs);
        line(db, u"Cg_Jhdmx"_qs, u"JH1"_qs, 1, u"A001"_qs, u"红"_qs, u"S"_qs, 10, 10, 20);
        purchase(db, u"JH2"_qs, 0, u"2026-12-05"_qs, u"S01"_qs);
        line(db, u"Cg_Jhdmx"_qs, u"JH2"_qs, 1, u"A001"_qs, u"红"_qs, u"S"_qs, 30, 30, 30);
        purchase(db, u"JH3"_qs, 0, u"2026-12-02"_qs, u"S02"_qs);
        line(db, u"Cg_Jhdmx"_qs, u"JH3"_qs, 1, u"A002"_qs, u"蓝"_qs, u"M"_qs, 5, 5, 120);
        purchase(db, u"JH4"_qs, 0, u"2026-12-05"_qs, u"S02"_qs);
        line(db, u"Cg_Jhdmx"_qs, u"JH4"_qs, 1, u"A002"_qs, u"蓝"_qs, u"L"_qs, 3, 3, 120);
        purchase(db, u"JT1"_qs, 1, u"2026-12-06"_qs, u"S01"_qs);  // a purchase return of 3
        line(db, u"Cg_Jhdmx"_qs, u"JT1"_qs, 1, u"A001"_qs, u"红"_qs, u"S"_qs, 3, 3, 30);

        stock(db, 0, u"A001"_qs, u"S"_qs, u"红"_qs, 5, 40, 3);
        stock(db, 0, u"A001"_qs, u"M"_qs, u"红"_qs, 0, 0, 3);   // issued only: negative closing
        stock(db, 0, u"A001"_qs, u"26"_qs, u"红"_qs, 0, 1, 0);  // an inactive size
        stock(db, 0, u"A002"_qs, u"L"_qs, u"蓝"_qs, 2, 3, 3);
        stock(db, 0, u"A002"_qs, u"S"_qs, u"蓝"_qs, 1, 0, 0);  // S and L in stock, M not: a broken run
        // A closed-period row for the same goods, size and colour as the first open-period row.
        stock(db, 202611, u"A001"_qs, u"S"_qs, u"红"_qs, 1, 4, 0);

        const QString ar = u"应收凭证"_qs, ap = u"应付凭证"_qs;
        // Receivable vouchers of C01: before December, P01 credits 1000 and P02 debits 400. P03 to
        // P06 fall inside December, P07 is unapproved and P08 falls in January.
        voucher(db, u"P01"_qs, ar, u"C01"_qs, u"2026-11-10"_qs, u"销售单"_qs, u"赊销"_qs, 0, 1000);
        voucher(db, u"P02"_qs, ar, u"C01"_qs, u"2026-11-20"_qs, u"收款单"_qs, u"现金"_qs, 400, 0);
        voucher(db, u"P03"_qs, ar, u"C01"_qs, u"2026-12-05"_qs, u"销售单"_qs, u"赊销"_qs, 0, 500);
        voucher(db, u"P04"_qs, ar, u"C01"_qs, u"2026-12-10"_qs, u"销退单"_qs, u"赊销"_qs, 0, 100);
        voucher(db, u"P05"_qs, ar, u"C01"_qs, u"2026-12-15"_qs, u"收款单"_qs, u"折让"_qs, 50, 0);
        voucher(db, u"P06"_qs, ar, u"C01"_qs, u"2026-12-16"_qs, u"收款单"_qs, u"保证金"_qs, 300, 0);
        voucher(db, u"P07"_qs, ar, u"C01"_qs, u"2026-12-17"_qs, u"销售单"_qs, u"赊销"_qs, 0, 999, false);
        voucher(db, u"P08"_qs, ar, u"C01"_qs, u"2027-01-05"_qs, u"销售单"_qs, u"赊销"_qs, 0, 77);
        voucher(db, u"P09"_qs, ar, u"C02"_qs, u"2026-12-20"_qs, u"销售单"_qs, u"赊销"_qs, 0, 180);
        // Payable vouchers of S01 mirror P01 to P05 with debit and credit swapped.
        voucher(db, u"Q01"_qs, ap, u"S01"_qs, u"2026-11-10"_qs, u"进货单"_qs, u"赊购"_qs, 1000, 0);
        voucher(db, u"Q02"_qs, ap, u"S01"_qs, u"2026-11-20"_qs, u"付款单"_qs, u"现金"_qs, 0, 400);
        voucher(db, u"Q03"_qs, ap, u"S01"_qs, u"2026-12-05"_qs, u"进货单"_qs, u"赊购"_qs, 500, 0);
        voucher(db, u"Q04"_qs, ap, u"S01"_qs, u"2026-12-10"_qs, u"进退单"_qs, u"赊购"_qs, 100, 0);
        voucher(db, u"Q05"_qs, ap, u"S01"_qs, u"2026-12-15"_qs, u"付款单"_qs, u"折让"_qs, 0, 50);
    });
}

}  // namespace jinlv::test
