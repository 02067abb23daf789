#pragma once

#include "posting/ClosingProgress.h"
#include "store/Outcome.h"

namespace jinlv {

class Database;

// Reverse closing (反结帐): in one transaction, throws away the open period's ledger rows and makes the rows
// filed at the previous closing open again, with the previous period as the open one. At the book's first
// period nothing is changed. Xs_Yszz is reopened like the stock ledgers, so that closing the period again
// files it once more instead of colliding with (or doubling) the rows filed before.
class ReverseClosing {
public:
    explicit ReverseClosing(Database& db) : db_(db) {}
    void setProgress(ClosingProgress progress) { progress_ = std::move(progress); }

    // expectedPeriod as for MonthEndClosing::run.
    Outcome run(int expectedPeriod = 0);

    // True when the open period was the first one and nothing was changed.
    bool stoppedAtFirstPeriod() const { return atFirst_; }
    int reopenedPeriod() const { return reopened_; }

private:
    void report(int percent) const {
        if (progress_) progress_(percent);
    }

    Database& db_;
    ClosingProgress progress_;
    bool atFirst_ = false;
    int reopened_ = 0;
};

}  // namespace jinlv
