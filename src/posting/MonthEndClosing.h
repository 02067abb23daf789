#pragma once

#include "posting/ClosingProgress.h"
#include "store/Outcome.h"

namespace jinlv {

class Database;

// Month-end closing (月结): in one transaction, advances the open period by one month, files a copy of every
// open-period row of Kc_Sljezz, Kc_Kczz and Xs_Yszz under the closed period's number, rolls the open rows
// forward (closing balances become opening balances) and moves the open Kc_Kcmx rows into the closed period.
// Either all of it happens or nothing does.
class MonthEndClosing {
public:
    explicit MonthEndClosing(Database& db) : db_(db) {}
    void setProgress(ClosingProgress progress) { progress_ = std::move(progress); }

    // expectedPeriod: the period (yyyymm) the operator was shown; when another PC changed the open period
    // meanwhile, the closing is refused. 0 closes whatever period is open.
    Outcome run(int expectedPeriod = 0);

    int closedPeriod() const { return closed_; }
    int openedPeriod() const { return opened_; }

private:
    void fileAndRoll(int closed);
    void report(int percent) const {
        if (progress_) progress_(percent);
    }

    Database& db_;
    ClosingProgress progress_;
    int closed_ = 0;
    int opened_ = 0;
};

// The refusal when the open period is no longer the one the operator was shown.
QString PeriodChangedText(int shown, int stored);

}  // namespace jinlv
