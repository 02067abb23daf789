#pragma once

#include <QString>

#include "store/Money.h"

namespace jinlv {

// One line of the receipt on the counter: a style, colour and size with its quantity, sale price and
// discount percent (100 = no discount).
struct PosLine {
    QString SPBH;      // goods code
    QString SPYS;      // colour, may be empty
    QString SPGG;      // size
    QString PartName;  // goods name
    qint64 quantity = 1;
    Money price;                               // the goods' sale price JG1
    Money discount = Money::fromInteger(100);  // percent

    // The discounted unit price, rounded to a whole currency unit, halves away from zero.
    Money unitPrice() const;
    // quantity × the discounted unit price.
    Money amount() const;
    // quantity × the undiscounted price.
    Money gross() const;
};

}  // namespace jinlv
