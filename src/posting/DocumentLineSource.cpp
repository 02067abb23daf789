/*
 * Builds, for each document kind, the SELECTs of its lines that stock posting reads, each paired
 * with a receipt or issue direction. withHeader joins the header table to take the warehouse from
 * a header column, while linesAlone uses the line's own HWMC. Each SELECT binds one value, the
 * document number. LineCountSql wraps the first movement's SELECT in a count.
 */
#include "posting/DocumentLineSource.h"

namespace jinlv {

namespace {

// Every SELECT returns these columns after HWMC, in this order.
const QString kLineFields = u"l.SPBH, l.SPGG, l.SPYS, l.SPPC, l.ZYDH, l.SL, l.JE"_qs;

// Lines joined with their header; the warehouse comes from the header field `warehouse`.
QString withHeader(const QString& header, const QString& lines, const QString& number,
                   const QString& warehouse) {
    // Example: ("Kc_Dbd", "Kc_Dbdmx", "KCDH", "DCHW") gives SELECT h.DCHW AS HWMC, l.SPBH, ...
    // FROM Kc_Dbd h JOIN Kc_Dbdmx l ON h.KCDH = l.KCDH WHERE l.KCDH = ?.
    return u"SELECT h."_qs + warehouse + u" AS HWMC, "_qs + kLineFields + u" FROM "_qs + header +
           u" h JOIN "_qs + lines + u" l ON h."_qs + number + u" = l."_qs + number + u" WHERE l."_qs +
           number + u" = ?"_qs;
}

// Lines alone; the warehouse is the line's own.
QString linesAlone(const QString& lines, const QString& number) {
    return u"SELECT l.HWMC AS HWMC, "_qs + kLineFields + u" FROM "_qs + lines + u" l WHERE l."_qs + number +
           u" = ?"_qs;
}

}  // namespace

QVector<LineMovement> LineMovementsOf(DocumentKind kind) {
    const auto in = LedgerMovement::Receipt;
    const auto out = LedgerMovement::Issue;
    const QString sales = withHeader(u"Xs_xsd"_qs, u"Xs_xsdmx"_qs, u"XSDH"_qs, u"HWMC"_qs);
    const QString purchases = withHeader(u"Cg_Jhd"_qs, u"Cg_Jhdmx"_qs, u"JHDH"_qs, u"HWMC"_qs);
    const QString stock = linesAlone(u"KC_DJMX"_qs, u"KCDH"_qs);
    // Both transfer sides read the same lines; the issue side takes its warehouse from DCHW and
    // the receipt side from HWMC.
    const QString from = withHeader(u"Kc_Dbd"_qs, u"Kc_Dbdmx"_qs, u"KCDH"_qs, u"DCHW"_qs);
    const QString into = withHeader(u"Kc_Dbd"_qs, u"Kc_Dbdmx"_qs, u"KCDH"_qs, u"HWMC"_qs);
    switch (kind) {
        case DocumentKind::Sale:
            return {{out, sales}};
        case DocumentKind::SalesReturn:
            return {{in, sales}};
        case DocumentKind::PurchaseReceipt:
            return {{in, purchases}};
        case DocumentKind::PurchaseReturn:
            return {{out, purchases}};
        case DocumentKind::StockReceipt:
        case DocumentKind::Stocktake:
            return {{in, stock}};
        case DocumentKind::StockIssue:
            return {{out, stock}};
        case DocumentKind::Transfer:
            // A whole transfer posts the issue before the receipt.
            return {{out, from}, {in, into}};
        case DocumentKind::TransferOut:
            return {{out, from}};
        case DocumentKind::TransferIn:
            return {{in, into}};
        case DocumentKind::ProductionTransfer:
            return {{in, linesAlone(u"Sc_Zydmx"_qs, u"JHDH"_qs)}};
        case DocumentKind::CustomerReceipt:
        case DocumentKind::SupplierPayment:
            return {};
    }
    // Reached only for a value not named in the switch; such a kind posts nothing.
    return {};
}

QString LineCountSql(DocumentKind kind) {
    const QVector<LineMovement> movements = LineMovementsOf(kind);
    if (movements.isEmpty()) return {};
    // Only the first movement is counted, since a transfer's two movements read the same lines.
    return u"SELECT COUNT(*) FROM ("_qs + movements.first().linesSelect + u") c"_qs;
}

}  // namespace jinlv
