/*
 * Maintains the SysFzBh numbering kinds. Each kind holds a display prefix in QZMC, its start value
 * minus one in QCZ, and a counter in BHZ. Boxes are derived from one kind and saved back to that
 * kind alone. The reinitialise and system-numbering routines rewrite every kind at once, and the
 * system prefix is also kept in the "系统识别" system row.
 */
#include "settings/NumberingSettings.h"

#include <QRegularExpression>

#include "store/CommonRoutines.h"
#include "store/Database.h"
#include "store/SystemParameters.h"

namespace jinlv {

namespace {
const QString kSystemPrefixRow = u"系统识别"_qs;

QString numberText(double v) {
    // Rounded to no decimals, so a stored 12.0 shows as "12".
    return QString::number(v, 'f', 0);
}
}  // namespace

double LeadingNumber(const QString& text) {
    // Matches optional leading spaces and sign, then digits with an optional fraction, or a
    // fraction alone; trailing text is ignored. For example, "-3.5kg" gives -3.5.
    static const QRegularExpression leading(u"^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+))"_qs);
    const auto match = leading.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

QVector<NumberingKind> LoadNumberingKinds(const Database& db) {
    QVector<NumberingKind> kinds;
    for (const Row& r :
         db.query(u"SELECT LB, BHMC, QZ, QZMC, QCZ, BHZ FROM SysFzBh ORDER BY LB, BHMC, QZ"_qs))
        kinds.append({static_cast<int>(r.integer(u"LB"_qs)), r.trimmed(u"BHMC"_qs), r.trimmed(u"QZ"_qs),
                      r.text(u"QZMC"_qs), r.number(u"QCZ"_qs), r.number(u"BHZ"_qs)});
    return kinds;
}

NumberingBoxes BoxesOfKind(const NumberingKind& kind) {
    // For example, QCZ 99 shows "100" in the start box.
    return {kind.QZMC.trimmed(), numberText(kind.QCZ + 1), numberText(kind.BHZ)};
}

QString SaveNumberingKind(Database& db, const QString& kind, const NumberingBoxes& boxes) {
    // Allows up to 15 digits with optional surrounding spaces, but no sign or decimal point, so
    // "-1" and "1.5" are refused.
    static const QRegularExpression wholeNumber(u"^\\s*\\d{1,15}\\s*$"_qs);
    if (!wholeNumber.match(boxes.current).hasMatch()) return u"当前值必须是数字"_qs;
    db.exec(u"UPDATE SysFzBh SET QZMC = ?, QCZ = ?, BHZ = ? WHERE QZ = ?"_qs,
            {boxes.prefix, LeadingNumber(boxes.start) - 1, boxes.current.trimmed().toDouble(), kind});
    return {};
}

void ReinitialiseNumbering(Database& db) {
    // Both assignments copy columns within each row, in one statement.
    db.exec(u"UPDATE SysFzBh SET QZMC = QZ, BHZ = QCZ"_qs);
}

void ApplySystemNumbering(Database& db, SystemParameters& systemRows, const QString& systemPrefix,
                          const QString& systemNumber) {
    const QString prefix = systemPrefix.trimmed();
    db.transaction([&] {
        // COALESCE guards against a null bound value. For example, prefix "A" with code "XS" gives
        // "AXS".
        db.exec(u"UPDATE SysFzBh SET QZMC = COALESCE(CAST(? AS TEXT), '') || QZ, BHZ = ?"_qs,
                {prefix, LeadingNumber(systemNumber)});
        // The untrimmed text is stored, and an empty prefix is written as a single blank.
        systemRows.SetSysText(kSystemPrefixRow, HasText(systemPrefix) ? systemPrefix : u" "_qs);
    });
}

QString SystemNumberingPrefix(const SystemParameters& systemRows) {
    const SystemRow* r = systemRows.find(kSystemPrefixRow);
    return r && HasText(r->SYSTEXT) ? r->SYSTEXT : QString();
}

}  // namespace jinlv
