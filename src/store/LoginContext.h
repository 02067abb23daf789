#pragma once

#include <QDate>
#include <QString>

namespace jinlv {

class SystemParameters;

// Start (1-based) and length of a code inside a scanned bar code.
struct BarcodeSegment {
    int start = 0;
    int length = 0;
};

// Who is working, which accounting period is open and the options screens consult.
struct LoginContext {
    QString DatabasePath;
    bool LoggedIn = false;
    QString OperatorName;
    QString GroupName;

    QDate PeriodStart;
    QDate PeriodEnd;
    QString PeriodYear;
    int PeriodMonth = 0;
    QString PeriodMonthText;
    int ClosingDayOffset = 0;

    bool AllowNegativeStock = false;
    bool ListPickAllowed = false;
    bool ShowPrintOptions = false;
    bool RememberDealPrice = false;
    bool UseLastDealPrice = false;
    bool RoundDiscountPrice = false;
    int AmountDecimals = 0;
    BarcodeSegment GoodsCodeSegment;
    BarcodeSegment SizeCodeSegment;

    // The open period as year + two-digit month, e.g. "200403".
    QString OpenPeriodText() const { return PeriodYear + PeriodMonthText; }
    bool InOpenPeriod(const QDate& d) const;
};

// The last day of a period that starts on `start`: the same day one calendar month later, less one day.
// The day overflows into the following month as a calendar date does (31 January → 2 or 1 March).
QDate PeriodEndFor(const QDate& start);

// Re-reads the parameter rows and refills the period and option fields of the context.
void LoadSystemParameters(LoginContext& context, SystemParameters& systemRows);

}  // namespace jinlv
