/*
 * Chooses between the typed number and a counter number when a record is saved, remembering a
 * typed number for the next proposal.
 */
#include "masterdata/NumberProposal.h"

namespace jinlv {

QString NumberProposal::numberToStore(const QString& typed, const QString& counterProposal,
                                      const std::function<QString()>& takeNumber) {
    if (typed != counterProposal) {
        lastTyped_ = typed;
        return typed;
    }
    return takeNumber();
}

}  // namespace jinlv
