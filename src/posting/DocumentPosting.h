#pragma once

#include <QString>

#include "documents/DocumentKind.h"

namespace jinlv {

class Database;

enum class PostingDirection { Approve, Unapprove };

// The ledger effects of one document: every line issued or received in the open period's stock ledger by its
// key (a transfer out of one warehouse and into the other), then for the four trade kinds the voucher step
// (the number's voucher and detail rows deleted, on approval the new voucher written). Un-approval runs the
// same steps with the opposite sign and leaves no voucher. A document without lines changes nothing; receipts
// and payments post nothing. Checks nothing and leaves the document's status to the caller.
//
// All of it happens in one transaction (the caller's, when one is open). Returns false when the document
// had no lines.
bool PostDocument(Database& db, DocumentKind kind, const QString& number, PostingDirection direction);

}  // namespace jinlv
