#pragma once

#include <QString>
#include <QVector>

#include "documents/DocumentKind.h"
#include "posting/StockLedgerPosting.h"

namespace jinlv {

// One movement of a document's lines: which lines, which warehouse, in or out. A transfer has two.
struct LineMovement {
    LedgerMovement movement;
    // SELECT of the document's lines with the columns PostToStockLedger reads; one bound value, the number.
    QString linesSelect;
};

// The movements approval posts for a document of `kind`, in their order; empty for receipts and payments.
QVector<LineMovement> LineMovementsOf(DocumentKind kind);

// SELECT COUNT(*) of the document's lines as approval reads them (one bound value, the number).
QString LineCountSql(DocumentKind kind);

}  // namespace jinlv
