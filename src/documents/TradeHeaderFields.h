#pragma once

#include <QDate>
#include <QString>

#include "documents/TradeDocumentSetup.h"
#include "masterdata/RecordFields.h"
#include "store/Money.h"
#include "store/Outcome.h"

namespace jinlv {

// What a goods document screen holds in its header when it is saved; the totals are the grid's.
struct TradeHeaderInput {
    QString partnerCode;       // UC_KH1 / UC_KS1
    QDate date;                // UC_date1; invalid when the field is empty
    QString handlerCode;       // UC_ZY1 code → GZBH
    QString handlerName;       // UC_ZY1 name → XSRY / JHRY
    QString reference;         // Text7 → FPHM
    QString remark;            // Text21 → BZ
    QString enteringOperator;  // Kpryname → CZRY
    Money amount;              // C_JsJe → HKHJ
    Money tax;                 // C_JsSe → SKHJ
    Money total;               // C_JsJs → JSHJ
    Money allowance;           // C_JsZr → ZRHJ
};

// The reference number box keeps at most 15 characters.
constexpr int kReferenceLength = 15;

// The save's check: a partner is required ("客户编号不能为空" / "厂商编号不能为空").
Outcome CheckTradeHeader(const TradeDocumentSetup& setup, const TradeHeaderInput& input);

// The header fields a save writes, status 0 and the kind's discriminator included, the warehouse "门店". The
// sales screens leave a field that is empty untouched; the purchase screens write every field.
FieldValues TradeHeaderFields(const TradeDocumentSetup& setup, const TradeHeaderInput& input);

}  // namespace jinlv
