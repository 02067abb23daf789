#pragma once

#include <QString>
#include <QStringList>

namespace jinlv {

class Database;

// The defaults a document kind proposes for new lines, kept in two SysFzCs rows: "单价" (price level in
// CsInt, tax rate in CsSing, price includes tax in CsBo) and "折扣" (discount in CsSing, warehouse in CsStr).
struct DocumentParameters {
    bool hasPriceRow = false;
    bool hasDiscountRow = false;
    int priceLevel = 0;  // 0 = none, 1–5 = 价格1 … 价格5
    double taxRate = 0;  // percent
    bool taxIncluded = false;
    double discount = 100;  // percent
    QString warehouse;      // empty = none
};

inline const QString kNoDefault = u"(无缺省)"_qs;

DocumentParameters LoadDocumentParameters(const Database& db, const QString& kind);
// Writes into the rows that exist, in one transaction; a missing row is not created.
void SaveDocumentParameters(Database& db, const QString& kind, const DocumentParameters& parameters);

// "(无缺省)", "价格1" … "价格5".
QStringList PriceLevelChoices();
// 1–5 for "价格1" … "价格5", otherwise 0; and back.
int PriceLevelOfChoice(const QString& choice);
QString ChoiceOfPriceLevel(int level);

// Every warehouse (Kc_Hwmc), trimmed, in stored order.
QStringList WarehouseNames(const Database& db);

// The number a box holds; 0 when it holds none.
double NumberInBox(const QString& text);

}  // namespace jinlv
