/*
 * Reads and writes a document kind's line defaults, which are held in SysFzCs rows selected by QZ.
 * Also supplies the price-level choice list and the box number parsing the settings screen uses.
 * Loading walks every row of the kind and picks out the two named rows, ignoring other names.
 * Saving updates both rows in one transaction.
 */
#include "settings/DocumentParameters.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv {

namespace {
const QString kPriceRow = u"单价"_qs;
const QString kDiscountRow = u"折扣"_qs;
}  // namespace

DocumentParameters LoadDocumentParameters(const Database& db, const QString& kind) {
    DocumentParameters p;
    for (const Row& r :
         db.query(u"SELECT CSMC, CsStr, CsInt, CsSing, CsBo FROM SysFzCs WHERE QZ = ?"_qs, {kind})) {
        const QString name = r.trimmed(u"CSMC"_qs);
        // Names are compared after trimming. If a name occurs twice, the values of the last row
        // returned win.
        if (name == kPriceRow) {
            p.hasPriceRow = true;
            p.priceLevel = static_cast<int>(r.integer(u"CsInt"_qs));
            p.taxRate = r.number(u"CsSing"_qs);
            p.taxIncluded = r.flag(u"CsBo"_qs);
        } else if (name == kDiscountRow) {
            p.hasDiscountRow = true;
            p.discount = r.number(u"CsSing"_qs);
            p.warehouse = r.trimmed(u"CsStr"_qs);
        }
    }
    return p;
}

void SaveDocumentParameters(Database& db, const QString& kind, const DocumentParameters& p) {
    db.transaction([&] {
        db.exec(u"UPDATE SysFzCs SET CsInt = ?, CsSing = ?, CsBo = ? WHERE QZ = ? AND CSMC = ?"_qs,
                {p.priceLevel, p.taxRate, p.taxIncluded, kind, kPriceRow});
        db.exec(u"UPDATE SysFzCs SET CsSing = ?, CsStr = ? WHERE QZ = ? AND CSMC = ?"_qs,
                {p.discount, NzText(p.warehouse), kind, kDiscountRow});
    });
}

QStringList PriceLevelChoices() {
    // Each choice's index equals its price level, which both conversions below rely on.
    QStringList choices{kNoDefault};
    for (int level = 1; level <= 5; ++level) choices << u"价格"_qs + QString::number(level);
    return choices;
}

int PriceLevelOfChoice(const QString& choice) {
    const int index = PriceLevelChoices().indexOf(choice);
    // For example, "价格3" sits at index 3 and gives 3. "(无缺省)" at index 0 and an unknown text at
    // index -1 both give 0.
    return index > 0 ? index : 0;
}

QString ChoiceOfPriceLevel(int level) {
    // Levels outside 1–5 fall back to index 0; for example, 7 gives "(无缺省)".
    return PriceLevelChoices().value(level >= 1 && level <= 5 ? level : 0);
}

QStringList WarehouseNames(const Database& db) {
    QStringList names;
    for (const Row& r : db.query(u"SELECT HWMC FROM Kc_Hwmc"_qs)) names << r.trimmed(u"HWMC"_qs);
    return names;
}

double NumberInBox(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // For example, " 12.5 " gives 12.5, while "12%" fails the conversion and gives 0.
    return ok ? value : 0;
}

}  // namespace jinlv
