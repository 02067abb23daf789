#pragma once

#include <QString>

#include "documents/DocumentKind.h"
#include "store/Outcome.h"

namespace jinlv {

class Database;

// Approving (审核) and un-approving (退单) a document of any kind, as the document screens, the command line
// and the till ask for it. The rules are checked first with no transaction open (the operator's approval
// right, the document's state, its lines, the open period, the stock check of the sales kinds when negative
// stock is not allowed); then one write transaction checks the state, the period and the stock again, and
// writes the status, the approving operator, the ledger and voucher postings, the sales warehouse copy and
// the remembered prices, whole or not at all. A document approved or un-approved on another PC a moment ago,
// or a month closed meanwhile, is refused there and nothing is written.
//
// Refusals come back as values with the text the screen shows; a failure of the store is thrown (DbError)
// after the transaction was rolled back.
class ApprovalService {
public:
    explicit ApprovalService(Database& db) : db_(db) {}

    // What approve() would refuse now, read without writing anything.
    Outcome checkApprove(DocumentKind kind, const QString& number, const QString& operatorName) const;
    Outcome approve(DocumentKind kind, const QString& number, const QString& operatorName);

    // What unapprove() would refuse now, read without writing anything.
    Outcome checkUnapprove(DocumentKind kind, const QString& number, const QString& operatorName) const;
    Outcome unapprove(DocumentKind kind, const QString& number, const QString& operatorName);

private:
    Outcome claim(DocumentKind kind, const QString& number, const QString& operatorName, bool approve);
    Outcome approveInside(DocumentKind kind, const QString& number, const QString& operatorName);
    Outcome unapproveInside(DocumentKind kind, const QString& number, const QString& operatorName);

    Database& db_;
};

}  // namespace jinlv
