#pragma once

#include <QString>
#include <QVector>
#include <array>

namespace jinlv {

class Database;

// A stored size ratio of a category (FzCmpb), e.g. "1-2-2-1" over S M L XL: a prepack a wholesaler enters as
// one row quantity.
struct SizeRun {
    QString category;
    QString name;
    std::array<int, 26> parts{};  // ratio per size slot 1–25; index 0 unused

    int partsTotal() const;
};

// Every size run, by category and name. Throws DbError.
QVector<SizeRun> LoadSizeRuns(const Database& db);
// The runs of one category, in name order.
QVector<SizeRun> SizeRunsOf(const QVector<SizeRun>& runs, const QString& category);

// Spreads a whole quantity over the slots of a run by its ratio. The pieces add up to the quantity: each slot
// gets its exact share rounded down, and what is left goes one piece at a time to the slots with the largest
// remainders (the lower slot first on a tie). A run without parts spreads nothing.
std::array<int, 26> SpreadSizeRun(int quantity, const SizeRun& run);

}  // namespace jinlv
