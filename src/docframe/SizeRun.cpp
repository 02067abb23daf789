/*
 * Groups stored size-ratio rows into runs by category and name, picks out the runs of one
 * category, and splits a quantity over the size slots of a run in proportion to its ratio.
 * LoadSizeRuns needs the query's ORDER BY, because it builds each run from rows that arrive next
 * to each other. SpreadSizeRun divides by partsTotal. Both of them treat negative parts as zero.
 */
#include "docframe/SizeRun.h"

#include <algorithm>

#include "store/Database.h"

namespace jinlv {

int SizeRun::partsTotal() const {
    int total = 0;
    // A negative part counts as zero, so it cannot shrink the denominator that SpreadSizeRun
    // divides by.
    for (int slot = 1; slot <= 25; ++slot) total += std::max(parts[slot], 0);
    return total;
}

QVector<SizeRun> LoadSizeRuns(const Database& db) {
    QVector<SizeRun> runs;
    for (const Row& r : db.query(u"SELECT SPLB, PBMC, JS, BL FROM FzCmpb ORDER BY SPLB, PBMC, JS"_qs)) {
        const QString category = r.trimmed(u"SPLB"_qs);
        const QString name = r.trimmed(u"PBMC"_qs);
        // A new run starts whenever the category or the name differs from the previous row. The
        // sort makes every row of one run arrive together.
        if (runs.isEmpty() || runs.last().category != category || runs.last().name != name) {
            runs.append(SizeRun{category, name, {}});
        }
        const int slot = static_cast<int>(r.integer(u"JS"_qs));
        // Slot numbers outside 1–25 are dropped. A second row for the same slot overwrites the
        // first.
        if (slot >= 1 && slot <= 25) runs.last().parts[slot] = static_cast<int>(r.integer(u"BL"_qs));
    }
    return runs;
}

QVector<SizeRun> SizeRunsOf(const QVector<SizeRun>& runs, const QString& category) {
    QVector<SizeRun> out;
    for (const SizeRun& run : runs)
        if (run.category == category) out.append(run);
    return out;
}

std::array<int, 26> SpreadSizeRun(int quantity, const SizeRun& run) {
    std::array<int, 26> pieces{};
    const int total = run.partsTotal();
    if (total <= 0 || quantity <= 0) return pieces;
    std::array<long long, 26> remainder{};
    int given = 0;
    for (int slot = 1; slot <= 25; ++slot) {
        // The product is taken in long long so that quantity × part cannot overflow int.
        const long long share = static_cast<long long>(quantity) * std::max(run.parts[slot], 0);
        pieces[slot] = static_cast<int>(share / total);
        remainder[slot] = share % total;
        given += pieces[slot];
    }
    // Example with quantity 10 and parts 1-2-2-1 (total 6). The floors are 1,3,3,1, which leaves 2
    // pieces, and the remainders are 4,2,2,4. The first piece goes to slot 1, since only a
    // strictly larger remainder displaces the lower slot, and its remainder becomes -1. The second
    // piece goes to slot 4. Fewer pieces are left than there are positive slots, so best is never
    // 0 here.
    for (int left = quantity - given; left > 0; --left) {
        int best = 0;
        for (int slot = 1; slot <= 25; ++slot)
            if (run.parts[slot] > 0 && (best == 0 || remainder[slot] > remainder[best])) best = slot;
        ++pieces[best];
        remainder[best] = -1;
    }
    return pieces;
}

}  // namespace jinlv
