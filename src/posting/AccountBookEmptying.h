#pragma once

#include <QStringList>

#include "posting/ClosingProgress.h"
#include "store/Outcome.h"

namespace jinlv {

class Database;

// Emptying the account book (重建系统) down to a level, by the table list SysFzTable (class 5 business data,
// class 0 master data, in the order of XH). One transaction; afterwards "帐本名称" SYSVAL is 1.
class AccountBookEmptying {
public:
    enum class Level {
        KeepMasterData = 1,    // every class-5 table
        KeepOpeningStock = 2,  // every class-5 table but the open period's Kc_Kczz rows
        EmptyEverything = 3,   // every class-5 table, then every class-0 table
    };

    explicit AccountBookEmptying(Database& db) : db_(db) {}
    void setProgress(ClosingProgress progress) { progress_ = std::move(progress); }
    Outcome run(Level level);

    // The tables emptied, in order (Kc_Kczz at level 2 only loses its filed rows).
    const QStringList& emptiedTables() const { return emptied_; }

    // The question the window asks before the level is emptied.
    static QString question(Level level);

private:
    QStringList tablesFor(Level level) const;

    Database& db_;
    ClosingProgress progress_;
    QStringList emptied_;
};

}  // namespace jinlv
