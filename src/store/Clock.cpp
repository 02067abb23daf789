/*
 * The default clock reads the system time on every call; fixedAt swaps in a function that returns
 * the captured moment.
 */
#include "store/Clock.h"

namespace jinlv {

Clock::Clock() : now_([] { return QDateTime::currentDateTime(); }) {}

Clock Clock::fixedAt(const QDateTime& moment) {
    Clock c;
    c.now_ = [moment] { return moment; };
    return c;
}

}  // namespace jinlv
