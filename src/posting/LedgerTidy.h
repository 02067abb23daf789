#pragma once

#include "posting/ClosingProgress.h"
#include "store/Outcome.h"

namespace jinlv {

class Database;

// The ledger tidy-up (整理帐本, 清理零库存): deletes every Kc_Kczz and Kc_Sljezz row, of any period, whose
// opening, received and issued quantities are all 0 (amounts do not matter). One transaction.
class LedgerTidy {
public:
    explicit LedgerTidy(Database& db) : db_(db) {}
    void setProgress(ClosingProgress progress) { progress_ = std::move(progress); }
    Outcome run();
    int removedRows() const { return removed_; }

private:
    Database& db_;
    ClosingProgress progress_;
    int removed_ = 0;
};

}  // namespace jinlv
