#pragma once

#include <functional>
#include <vector>

namespace jinlv {

// What is to be done once the outermost transaction has ended, by the transaction level that asked for it.
// Level 1 is the outermost transaction, 2 the first savepoint inside it, and so on.
class TransactionHooks {
public:
    using Hook = std::function<void()>;

    void addAfterCommit(int level, Hook fn) { hooks_.push_back({level, true, std::move(fn)}); }
    void addAfterRollback(int level, Hook fn) { hooks_.push_back({level, false, std::move(fn)}); }

    // The savepoint of `level` was released: what it registered now belongs to the level around it.
    void released(int level);
    // The writes of `level` and deeper were rolled back: their commit hooks are dropped, their rollback hooks
    // will run when the outermost transaction ends, whatever it does.
    void rolledBack(int level);
    // The outermost transaction ended: the hooks that are to run now, in the order they were added.
    std::vector<Hook> takeForEnd(bool committed);

private:
    struct Entry {
        int level = 0;  // 0: its writes are already undone; runs at the end in any case
        bool onCommit = true;
        Hook fn;
    };
    std::vector<Entry> hooks_;
};

}  // namespace jinlv
