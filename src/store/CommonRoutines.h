#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include "store/LoginContext.h"
#include "store/Money.h"

namespace jinlv {

// Dates, amounts, quantities and stored text as every screen and report turns them into text and back.
// None of these routines stops an operation: a value that cannot be converted gives a neutral result
// (0, "0.00", a single blank, empty text).

// yyyy/mm/dd with leading zeros; empty text for an invalid date.
QString DateToYmd(const QDate& date);
// Reads year, month and day from characters 1–4, 6–7 and 9–10; an invalid date when they make none.
QDate YmdTextToDate(const QString& text);

// An amount as shown in grid cells: thousands separators and 2 decimals, or 4 when amountDecimals > 0.
// Zero and values that are not amounts give "0.00" ("0.0000").
QString FormatMoney(const QVariant& value, int amountDecimals);
// The leading number of the text after every "," is removed (blanks skipped); no number gives 0.
Money ParseMoney(const QString& text);
// The value in single precision, kept to at most 4 decimals; 0 when it is not a number.
float Round4(const QVariant& value);
// To a whole amount, halves away from zero.
Money RoundWhole(Money amount);
// a / b in single precision as an amount; 0 when b is 0 or either is not a number.
Money SafeDivide(const QVariant& a, const QVariant& b);

// Stored values read with a neutral default for Null, empty text or text that is not a number.
Money NzMoney(const QVariant& value);
qint64 NzInt(const QVariant& value);
// Text columns hold a single blank for "nothing", so Null, empty and blank text all give " ".
QString NzText(const QVariant& value);
bool HasText(const QVariant& value);
// The fields of a document line that make up a ledger key (colour, size, batch, reference, warehouse, goods)
// and its packing hold the empty text for "nothing", never a blank: text without a character gives "".
QString StoredKeyText(const QString& text);

// Text followed by blanks up to n characters; longer text is returned unchanged.
QString PadRight(const QString& text, int n);
// "查询条件:" followed by each single-quoted literal of the condition and ";" ('' inside a literal is one
// quote).
QString ConditionCaption(const QString& condition);
// "零" … "玖" for the numeric value 0–9 of the text (a non-digit counts as 0); empty text for other values.
QString DigitToCapital(const QString& digit);

// Where the goods code and the size code sit inside a scanned bar code (start is 1-based; 0 = not set up).
// The same type as the segments of the login context, so they can be passed as they are.
using CodeSegment = BarcodeSegment;
QString GoodsCodeOf(const QString& code, CodeSegment segment);
QString SizeCodeOf(const QString& code, CodeSegment segment);

// The ledger period number (QJ) a report reads for a period text such as "200403": 0 when the text is the
// open period, otherwise its number; -1 (no rows) when the text is not a number.
int PeriodNumberFor(const QString& periodText, const QString& openPeriodText);
// Year followed by the two-digit month: "200403".
QString PeriodText(int year, int month);
// start <= date <= end, compared as dates; an invalid date is in no period.
bool InPeriod(const QDate& date, const QDate& start, const QDate& end);

}  // namespace jinlv
