/*
 * Holds the till's open receipt as a list of lines with one selected row, and derives its totals
 * and payment figures. The editing calls act on the selected row and do nothing while the
 * selection is -1. Totals add up each line's own figures, so rounding happens per piece, and the
 * discount amount is gross minus net.
 */
#include "pos/PosReceipt.h"

namespace jinlv {

void PosReceipt::addPiece(const QString& code, const QString& name, const QString& colour,
                          const QString& size, Money price) {
    for (int i = 0; i < lines_.size(); ++i) {
        PosLine& l = lines_[i];
        if (l.SPBH.compare(code, Qt::CaseInsensitive) == 0 &&
            l.SPYS.compare(colour, Qt::CaseInsensitive) == 0 &&
            l.SPGG.compare(size, Qt::CaseInsensitive) == 0) {
            l.quantity += 1;
            l.price = price;
            l.discount = Money::fromInteger(100);
            l.PartName = name;
            selected_ = lines_.size() - 1;
            return;
        }
    }
    PosLine l;
    l.SPBH = code;
    l.SPYS = colour;
    l.SPGG = size;
    l.PartName = name;
    l.price = price;
    lines_.append(l);
    selected_ = lines_.size() - 1;
}

void PosReceipt::setQuantity(qint64 quantity) {
    if (selected_ < 0) return;
    // A typed 0 becomes 1, so a line never drops to a quantity of nothing.
    lines_[selected_].quantity = quantity == 0 ? 1 : quantity;
}

void PosReceipt::setLineDiscount(Money percent) {
    if (selected_ < 0) return;
    // Halves go to the even whole number: 85.5 becomes 86, while 84.5 becomes 84.
    lines_[selected_].discount = percent.rounded(0, Rounding::HalfToEven);
}

void PosReceipt::setAllDiscounts(Money percent) {
    for (PosLine& l : lines_) l.discount = percent;
}

void PosReceipt::removeSelected() {
    if (selected_ < 0) return;
    lines_.remove(selected_);
    // When the last row is removed, the selection moves to the new last row, or to -1 once the
    // list is empty.
    if (selected_ >= lines_.size()) selected_ = lines_.size() - 1;
}

void PosReceipt::selectUp() {
    if (selected_ > 0) --selected_;
}

void PosReceipt::selectLast() {
    selected_ = lines_.size() - 1;
}

void PosReceipt::select(int row) {
    if (row >= 0 && row < lines_.size()) selected_ = row;
}

qint64 PosReceipt::totalQuantity() const {
    qint64 sum = 0;
    for (const PosLine& l : lines_) sum += l.quantity;
    return sum;
}

Money PosReceipt::gross() const {
    Money sum;
    for (const PosLine& l : lines_) sum += l.gross();
    return sum;
}

Money PosReceipt::net() const {
    Money sum;
    for (const PosLine& l : lines_) sum += l.amount();
    return sum;
}

PosReceipt::Payment PosReceipt::payment(Money typed) const {
    const Money n = net();
    // For a sale with net 180 and 200 typed, the figures are due 180, paid 200 and change 20. The
    // same figures in return mode give -180, -200 and -20.
    if (mode_ == PosMode::Sale) return {n, typed, typed - n};
    return {-n, -typed, n - typed};
}

}  // namespace jinlv
