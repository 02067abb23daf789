/*
 * Keeps end-of-transaction hooks by savepoint level, handing them outward on release and marking
 * undone writes on rollback, until the outermost end picks which hooks run.
 */
#include "store/TransactionHooks.h"

#include <algorithm>

namespace jinlv {

void TransactionHooks::released(int level) {
    for (Entry& e : hooks_)
        if (e.level >= level) e.level = level - 1;
}

void TransactionHooks::rolledBack(int level) {
    std::erase_if(hooks_, [&](const Entry& e) { return e.onCommit && e.level >= level; });
    for (Entry& e : hooks_)
        if (!e.onCommit && e.level >= level) e.level = 0;
}

std::vector<TransactionHooks::Hook> TransactionHooks::takeForEnd(bool committed) {
    std::vector<Hook> out;
    for (Entry& e : hooks_) {
        // A rollback hook runs when its writes were undone, earlier (level 0) or by this end; a
        // commit hook runs only when neither happened.
        const bool undone = e.level == 0 || !committed;
        if (e.onCommit ? !undone : undone) out.push_back(std::move(e.fn));
    }
    hooks_.clear();
    return out;
}

}  // namespace jinlv
