/*
 * Counts how many documents and ledger rows name a master record's code. It runs a fixed set of
 * count queries chosen by record kind, each with the code as its only bound value. UsageOf sums
 * the document queries and the ledger queries separately into a RecordUsage. deleteQuestion then
 * turns those two figures into the delete confirmation text.
 */
#include "masterdata/RecordUsage.h"

#include <QStringList>

#include "store/Database.h"

namespace jinlv {

namespace {

// Each query counts rows for one bound code; the table and column names are fixed here.
struct UsageQueries {
    // Queries whose sums go to RecordUsage::documents, and those whose sums go to ledgerRows.
    QStringList documents;
    QStringList ledgers;
};

UsageQueries queriesFor(MasterRecordKind kind) {
    switch (kind) {
        case MasterRecordKind::Goods:
            // Goods are named on detail lines, so these count distinct document numbers: a
            // document with three lines of the same goods counts once. A document type found in
            // two tables counts once per table.
            return {{u"SELECT count(DISTINCT XSDH) FROM Xs_xsdmx WHERE SPBH = ?"_qs,
                     u"SELECT count(DISTINCT JHDH) FROM Cg_Jhdmx WHERE SPBH = ?"_qs,
                     u"SELECT count(DISTINCT KCDH) FROM KC_DJMX WHERE SPBH = ?"_qs,
                     u"SELECT count(DISTINCT KCDH) FROM Kc_Dbdmx WHERE SPBH = ?"_qs,
                     u"SELECT count(DISTINCT JHDH) FROM Sc_Zydmx WHERE SPBH = ?"_qs},
                    {u"SELECT count(*) FROM Kc_Kczz WHERE SPBH = ?"_qs,
                     u"SELECT count(*) FROM Kc_Sljezz WHERE SPBH = ?"_qs,
                     u"SELECT count(*) FROM Xs_Khbj WHERE SPBH = ?"_qs}};
        case MasterRecordKind::Customer:
            // Customer documents are header rows, so count(*) counts documents. The voucher table
            // is limited to receipts by PZLX.
            return {{u"SELECT count(*) FROM Xs_xsd WHERE KHBH = ?"_qs,
                     u"SELECT count(*) FROM FzCw_Pzk WHERE KHBH = ? AND PZLX = '收款单'"_qs},
                    {u"SELECT count(*) FROM Xs_Yszz WHERE KHBH = ?"_qs,
                     u"SELECT count(*) FROM Xs_Khbj WHERE KHBH = ?"_qs}};
        case MasterRecordKind::Supplier:
            // The supplier's voucher and price-memory queries match the code against the KHBH
            // column.
            return {{u"SELECT count(*) FROM Cg_Jhd WHERE CSBH = ?"_qs,
                     u"SELECT count(*) FROM Sc_Zyd WHERE CSBH = ?"_qs,
                     u"SELECT count(*) FROM FzCw_Pzk WHERE KHBH = ? AND PZLX = '付款单'"_qs},
                    {u"SELECT count(*) FROM Xs_Khbj WHERE KHBH = ?"_qs}};
        case MasterRecordKind::Employee:
            return {{u"SELECT count(*) FROM Xs_xsd WHERE GZBH = ?"_qs,
                     u"SELECT count(*) FROM Cg_Jhd WHERE GZBH = ?"_qs,
                     u"SELECT count(*) FROM FzCw_Pzk WHERE GZBH = ? AND PZLX IN ('收款单', '付款单')"_qs,
                     u"SELECT count(*) FROM Kc_DJ WHERE GZBH = ?"_qs},
                    {}};
    }
    // Reached only for a kind outside the enum. Empty lists then sum to 0, giving an unused
    // record.
    return {};
}

int sum(const Database& db, const QStringList& queries, const QString& code) {
    int total = 0;
    // Each query's scalar is read with toInt and added, so the total is the plain sum over tables.
    for (const QString& sql : queries) total += db.scalar(sql, {code}).toInt();
    return total;
}

}  // namespace

QString RecordUsage::deleteQuestion() const {
    // Example: documents 3, ledgerRows 0 asks with "已有 3 张单据、0 条帐目记录". With both at 0, only the
    // short question is shown.
    if (!isUsed()) return u"是否删除"_qs;
    return u"是否删除？\n已有 %1 张单据、%2 条帐目记录使用此编号，删除后它们将找不到这条记录。"_qs
        .arg(documents)
        .arg(ledgerRows);
}

RecordUsage UsageOf(const Database& db, MasterRecordKind kind, const QString& code) {
    const UsageQueries q = queriesFor(kind);
    return {sum(db, q.documents, code), sum(db, q.ledgers, code)};
}

}  // namespace jinlv
