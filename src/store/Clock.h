#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

namespace jinlv {

// Where the screens take today's date and the time of day from. The program runs on the system clock; a
// session (and so every screen it opens) can be handed a fixed moment, which is how tests stay independent of
// the date.
class Clock {
public:
    // The system clock.
    Clock();
    // A clock that always shows `moment`.
    static Clock fixedAt(const QDateTime& moment);

    QDateTime now() const { return now_(); }
    QDate today() const { return now_().date(); }

private:
    std::function<QDateTime()> now_;
};

}  // namespace jinlv
