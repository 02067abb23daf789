/*
 * Derives a line's figures: the discounted unit price is rounded per piece first (99 at 85 gives
 * 84), then multiplied by the quantity.
 */
#include "pos/PosLine.h"

namespace jinlv {

Money PosLine::unitPrice() const {
    return price.percent(discount, 0, Rounding::HalfAwayFromZero);
}

Money PosLine::amount() const {
    return unitPrice().times(static_cast<int64_t>(quantity));
}

Money PosLine::gross() const {
    return price.times(static_cast<int64_t>(quantity));
}

}  // namespace jinlv
