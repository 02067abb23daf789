#pragma once

#include <QDate>
#include <QString>

#include "store/Outcome.h"

namespace jinlv {

class Database;
class PosReceipt;

// What completing a receipt gave: the number it was stored under, or why nothing was stored. `busy` tells
// that another copy of the program held the database; the receipt is untouched and can be completed again.
struct CompletionResult {
    bool stored = false;
    bool busy = false;
    QString number;
    QString message;  // the refusal or failure, for the operator
};

// Stores a finished receipt as an approved sales document ("XS") and posts it to stock: takes the number,
// writes the header and the lines (warehouse "门店", line numbers grouped by style, colour, price and
// discount), marks it approved and posts it through the same posting as the approval of documents, and
// remembers the customer's prices when "记录交易价格" is on, as that approval does, all in one transaction. A
// date outside the open period (read from the database inside that transaction, so a month closed on another
// PC meanwhile counts) is refused: after the period has ended with the counter's words (do the month-end
// closing first), before it starts with approval's message. On any refusal or failure nothing is stored, no
// number is used and the receipt is left as it was.
class ReceiptCompletion {
public:
    explicit ReceiptCompletion(Database& db) : db_(db) {}

    CompletionResult complete(const PosReceipt& receipt, const QString& cashier, QDate date);

private:
    void write(const PosReceipt& receipt, const QString& number, const QString& cashier, QDate date);

    Database& db_;
};

}  // namespace jinlv
