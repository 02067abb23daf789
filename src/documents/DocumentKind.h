#pragma once

#include <QString>
#include <optional>

namespace jinlv {

// The document kinds that approval understands: the four trade kinds, receipts and payments, and the seven
// stock kinds that arrive with the stock tables.
enum class DocumentKind {
    Sale,                // "XS"
    SalesReturn,         // "XT"
    PurchaseReceipt,     // "JH"
    PurchaseReturn,      // "JT"
    StockReceipt,        // "RK"
    StockIssue,          // "CK"
    Stocktake,           // "PD"
    Transfer,            // "DB"
    TransferOut,         // "DC"
    TransferIn,          // "DR"
    ProductionTransfer,  // "ZP"
    CustomerReceipt,     // "SK"
    SupplierPayment,     // "FK"
};

// Where a kind keeps its header and how its approval state is written. The SQL fragments are constants of
// this table, never outside input.
struct DocumentKindInfo {
    DocumentKind kind;
    QString code;         // "XS"
    QString headerTable;  // "Xs_xsd"
    QString numberField;  // "XSDH"
    QString
        kindCondition;    // the header's discriminator, e.g. "XSLB = 0"; empty when the table holds one kind
    QString statusField;  // "XSZT"
    QString approvedValue;    // "1" or "TRUE"
    QString enteredValue;     // "0" or "FALSE"
    QString approverField;    // "SHRY"
    QString dateField;        // "KPRQ"; empty for receipts and payments (no period rule)
    QString rightsFunction;   // "销货单"
    QString lineTable;        // "Xs_xsdmx"; empty for receipts and payments
    QString lineNumberField;  // "XSDH"
};

const DocumentKindInfo& KindInfo(DocumentKind kind);
// "XS" … "FK" (case-insensitive); nothing for any other text.
std::optional<DocumentKind> DocumentKindFromCode(const QString& code);

// Goods documents move stock and are approved only inside the open period.
bool MovesStock(DocumentKind kind);
// Sales, returns and purchases also write a receivable or payable voucher when approved.
bool IsTradeKind(DocumentKind kind);

}  // namespace jinlv
