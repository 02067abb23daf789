#pragma once

#include <QDate>
#include <QString>

#include "documents/MoneyDocumentSetup.h"
#include "masterdata/RecordFields.h"
#include "store/Outcome.h"

namespace jinlv {

// What the receipt or payment screen holds when it is saved.
struct MoneyDocumentInput {
    QString partnerCode;       // UC_KH1 / UC_KS1
    QString summary;           // Text4 → PZZY
    QString reference;         // Text7 → JSPH
    QString businessNumber;    // Text2 → YWDH
    QString amountText;        // Tjsje
    QDate date;                // UC_date1 → RQ
    QString employeeCode;      // UC_ZY1 → GZBH
    QString employeeName;      // UC_ZY1 → JBRY
    QString enteringOperator;  // Kpryname → SRY when not empty
    // The stored number of an edited document (SYH); a new document has none yet.
    bool adding = true;
    QString storedNumber;
};

// The checks of a save, in their order: "请先输入客户编号", "结算金额为零", "结算单号不能空白" (an edited row
// whose number is empty).
Outcome CheckMoneyDocument(const MoneyDocumentInput& input);

// The fields a save writes (the number is the navigator's, taken at the first save).
FieldValues MoneyDocumentFields(const MoneyDocumentSetup& setup, const MoneyDocumentInput& input);

}  // namespace jinlv
