#pragma once

#include <QDate>

#include "posting/ClosingProgress.h"
#include "store/Outcome.h"

namespace jinlv {

class Database;
struct RebuildSource;

// The ledger rebuild (数据修正): recomputes the open period's Kc_Kczz and Kc_Sljezz movements, the movement
// journal Kc_Kcmx and the stock vouchers Kc_KcPzd from the approved documents dated in the open period,
// keeping the opening balances, and renumbers the line groups (FLH) of those documents. One transaction of a
// few set-based statements: the line groups are renumbered first, so that a journal row is then the lines of
// one document and group; the lines of every source are summed per ledger key in one statement into a work
// table, from which Kc_Kczz is written and Kc_Sljezz summed.
class LedgerRebuild {
public:
    explicit LedgerRebuild(Database& db) : db_(db) {}
    void setProgress(ClosingProgress progress) { progress_ = std::move(progress); }
    Outcome run();

private:
    void clearOpenPeriod(const QDate& start, const QDate& end);
    void renumberLineGroups(const RebuildSource& source, const QDate& start, const QDate& end);
    void writeMovementJournal(const RebuildSource& source, const QDate& start, const QDate& end);
    void writeVoucher(const RebuildSource& source, const QDate& start, const QDate& end);
    void postStockLedger(const QDate& start, const QDate& end);
    void postStockByGoods();
    QString binaryOrder(const QString& expr) const;
    void report(int percent) const {
        if (progress_) progress_(percent);
    }

    Database& db_;
    ClosingProgress progress_;
};

}  // namespace jinlv
