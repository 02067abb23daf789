#pragma once

#include <QString>
#include <QVariant>

#include "store/Money.h"

namespace jinlv {

// How report cells write values: quantities as single-precision numbers kept to four decimals, amounts in
// the money format, codes and names after one blank.
QString QuantityText(double quantity);
QString MoneyText(Money amount, int amountDecimals);
// "#,###,###,##0.00": two decimals whatever the amount-decimals setting.
QString TwoDecimalMoneyText(Money amount);
// One blank, then the text; a single blank for nothing.
QString KeyText(const QString& text);
// A stored number of any engine type (numeric columns may arrive as text).
double NumberOf(const QVariant& value);
Money MoneyOf(const QVariant& value);

}  // namespace jinlv
