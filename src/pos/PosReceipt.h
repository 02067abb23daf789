#pragma once

#include <QString>
#include <QVector>

#include "pos/PosLine.h"

namespace jinlv {

enum class PosMode { Sale, Return };

// The receipt the till holds until it is completed: its lines, the selected line, the mode, the customer's
// card, the salesperson, the payment currency and the amount paid. Plain data and its arithmetic; nothing
// here reads or writes the database.
class PosReceipt {
public:
    const QVector<PosLine>& lines() const { return lines_; }
    bool isEmpty() const { return lines_.isEmpty(); }
    int selected() const { return selected_; }  // -1 when there is no line

    // Adds one piece of a style, colour and size. A line with the same code, colour and size (letter case
    // ignored) grows by one, takes the price again and loses its discount; otherwise a new line is appended.
    // The changed line becomes the selected one.
    void addPiece(const QString& code, const QString& name, const QString& colour, const QString& size,
                  Money price);
    // Quantity of the selected line; 0 gives 1.
    void setQuantity(qint64 quantity);
    // Discount percent of the selected line, taken to a whole number (halves to the even number).
    void setLineDiscount(Money percent);
    // Discount percent of every line, as given.
    void setAllDiscounts(Money percent);
    void removeSelected();
    void selectUp();
    void selectLast();
    void select(int row);

    PosMode mode() const { return mode_; }
    void toggleMode() { mode_ = mode_ == PosMode::Sale ? PosMode::Return : PosMode::Sale; }
    bool isReturn() const { return mode_ == PosMode::Return; }

    QString card;             // customer code of the VIP card, empty when none
    QString salespersonCode;  // GZBH
    QString salespersonName;  // ZYXM
    QString currencyCode;     // HBDM
    QString currencyName;     // HBMC
    double currencyRate = 0;  // HL, shown only
    Money paid;               // as typed; the display shows it signed by the mode

    qint64 totalQuantity() const;
    Money gross() const;                                      // Σ quantity × price ("金额合计")
    Money net() const;                                        // Σ line amounts (the amount due)
    Money discountAmount() const { return gross() - net(); }  // "折让金额"

    // The figures of the payment display for an amount typed as paid: due, paid and change, signed by the
    // mode (a return shows the amount due and paid negative).
    struct Payment {
        Money due;
        Money paid;
        Money change;
    };
    Payment payment(Money typed) const;

private:
    QVector<PosLine> lines_;
    int selected_ = -1;
    PosMode mode_ = PosMode::Sale;
};

}  // namespace jinlv
