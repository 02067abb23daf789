#pragma once

#include <QString>

namespace jinlv {

class Database;

enum class MasterRecordKind { Goods, Customer, Supplier, Employee };

// How many documents and ledger rows name a master record. Deleting the record leaves them pointing at
// nothing, so the screens show these figures in the delete question.
struct RecordUsage {
    int documents = 0;   // distinct documents (headers) that name the code
    int ledgerRows = 0;  // stock, receivable and price-memory rows that name it

    bool isUsed() const { return documents > 0 || ledgerRows > 0; }
    // The delete question: "是否删除" alone for an unused record, otherwise with the figures.
    QString deleteQuestion() const;
};

RecordUsage UsageOf(const Database& db, MasterRecordKind kind, const QString& code);

}  // namespace jinlv
