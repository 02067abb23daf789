/*
 * Deletes the zero-quantity rows of both ledgers in one transaction and counts them.
 */
#include "posting/LedgerTidy.h"

#include "store/Database.h"

namespace jinlv {

namespace {

// A missing value counts as 0, as the ledger columns default to it.
const QString kZeroRows =
    u"DELETE FROM %1 WHERE COALESCE(QCSL, 0) = 0 AND COALESCE(LRSL, 0) = 0 AND COALESCE(LCSL, 0) = 0"_qs;

}  // namespace

Outcome LedgerTidy::run() {
    removed_ = 0;
    try {
        int removed = 0;
        db_.transaction([&] {
            removed = db_.exec(kZeroRows.arg(u"Kc_Kczz"_qs));
            if (progress_) progress_(25);
            removed += db_.exec(kZeroRows.arg(u"Kc_Sljezz"_qs));
            if (progress_) progress_(100);
        });
        // Set only after the transaction commits, so after a failure it keeps the 0 set on entry.
        removed_ = removed;
        return Outcome::done();
    } catch (const DbError& e) {
        return Outcome::refused(u"帐本没有清理，数据保持原样：\n"_qs + e.fullText(), NoticeIcon::Warning);
    }
}

}  // namespace jinlv
