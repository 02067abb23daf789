#pragma once

#include "documents/DocumentKind.h"
#include "store/Outcome.h"

namespace jinlv {

class Database;

// The stock check of the sales screens, run before a sale or a sales return is approved when negative stock
// is not allowed: the document's lines grouped by goods, warehouse, size and colour, each group against the
// open period's stock on hand (QCSL + LRSL - LCSL). The first failing group, in the order of those four
// fields, is the refusal:
//   "【SPBH  SPGG  SPYS】HWMC 库存无此商品，不允许审核" when the ledger has no row for the group,
//   "【SPBH  SPGG  SPYS】HWMC 库存量不足，不允许审核" when the stock less the quantity is below 0.
// Other kinds pass unchecked.
Outcome CheckStockForApproval(const Database& db, DocumentKind kind, const QString& number);

// After a sale's lines were issued inside the approval's transaction: refuses with the shortage message when
// a group's stock on hand went below 0 (another copy of the program issued the same goods meanwhile).
Outcome CheckStockAfterIssue(const Database& db, DocumentKind kind, const QString& number);

}  // namespace jinlv
