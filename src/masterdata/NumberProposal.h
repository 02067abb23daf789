#pragma once

#include <QString>
#include <functional>

namespace jinlv {

// The number a record screen proposes for a new record and the number it stores. An operator who types a
// number of their own (a style number, a customer code) usually enters a run of similar ones, so after such a
// save the next new record proposes that typed number again for alteration; until then the counter's next
// number is proposed. Only a proposal saved unchanged takes a number from the counter. Lives as long as the
// window.
class NumberProposal {
public:
    // What the number box shows for a new record.
    QString propose(const QString& counterProposal) const {
        return lastTyped_.isEmpty() ? counterProposal : lastTyped_;
    }

    // The number to store for the typed text: the typed text itself when it differs from the counter's
    // proposal (remembered for the next proposal), otherwise the number `takeNumber` takes from the counter.
    QString numberToStore(const QString& typed, const QString& counterProposal,
                          const std::function<QString()>& takeNumber);

    const QString& lastTyped() const { return lastTyped_; }

private:
    QString lastTyped_;
};

}  // namespace jinlv
