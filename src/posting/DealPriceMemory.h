#pragma once

#include <QString>

namespace jinlv {

class Database;

// Remembers the customer's prices of an approved sale or sales return in Xs_Khbj: per goods the quantity,
// prices, tax rate and discount of its last grid row in the document (the highest FLH), added or overwritten
// per customer and goods. Runs inside the caller's transaction when one is open.
void RememberDealPrices(Database& db, const QString& salesNumber);

}  // namespace jinlv
