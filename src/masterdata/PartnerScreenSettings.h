#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include "masterdata/RecordFields.h"
#include "masterdata/RecordUsage.h"

namespace jinlv {

// How one box of the partner screens treats its text.
enum class PartnerBoxKind {
    Text,        // cut to `limit` characters when the box loses the focus
    TypedLimit,  // cut to `limit` characters on every change
    Postal,      // the postal-code rule when the box loses the focus
    Lookup,      // the district lookup combo
    Remarks,     // several lines, no limit
};

// One box of the partner screens: its object name, the column it fills and its label.
struct PartnerBox {
    QString objectName;
    QString column;
    QString label;
    PartnerBoxKind kind = PartnerBoxKind::Text;
    int limit = 0;
};

// What differs between the customer and the supplier screen. Both tables share one layout apart from the
// prefixed columns (KHBH/CSBH, KHJC/CSJC, KHMC/CSMC, KHDZ/CSDZ); several columns hold something other than
// their name says (YWMC the fax, YWDZ the second telephone, FAX the second contact), which the print
// templates and the pickers rely on.
struct PartnerScreenSettings {
    MasterRecordKind kind;
    QString formName;
    QString caption;
    QString rightsFunction;
    QString selectFrom;
    QString order;
    QString numberingKind;
    QString queryTitle;
    QString banner;
    QString printKind;
    QString table;
    QString numberColumn;
    QVector<PartnerBox> boxes;  // Text1 (the number) first

    const PartnerBox* box(const QString& objectName) const;
};

const PartnerScreenSettings& CustomerScreenSettings();
const PartnerScreenSettings& SupplierScreenSettings();

// The columns written on a save from the boxes' texts (by object name), the number column aside (a new
// record's number is decided by NumberProposal, an edit never rewrites it). Lengths are cut as the boxes cut
// them, so a value saved without the box losing the focus keeps to its limit too.
FieldValues PartnerFieldsToWrite(const PartnerScreenSettings& settings, const QHash<QString, QString>& texts);

}  // namespace jinlv
