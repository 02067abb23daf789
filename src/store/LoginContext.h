#pragma once

#include <QDate>
#include <QString>

#include "store/OpenPeriod.h"

namespace jinlv {

class Database;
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
    // The open period as held since it was last read. Work that depends on it reads it afresh inside its own
    // transaction (ReadOpenPeriod); this copy is for captions and defaults.
    OpenPeriod HeldOpenPeriod() const;
    void SetOpenPeriod(const OpenPeriod& period);
};

// Reads the open period from the database into the context (after a closing has committed, say).
void RefreshOpenPeriod(LoginContext& context, const Database& db);

// Re-reads the parameter rows and refills the period and option fields of the context.
void LoadSystemParameters(LoginContext& context, SystemParameters& systemRows);

}  // namespace jinlv
