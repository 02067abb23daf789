/*
 * Loads and rewrites the size names of the "(全部)" category. Load reads them by ID from FzSpgg, and
 * Apply replaces the FzSpgg rows and the SysFzSpgg row together.
 */
#include "masterdata/MasterSizeList.h"

#include "store/CommonRoutines.h"
#include "store/Database.h"

namespace jinlv::MasterSizeList {

namespace {
const QString kAll = u"(全部)"_qs;
}

QStringList Load(const Database& db) {
    QStringList names(kSlots);
    // The left join returns the category row even when it has no sizes; such a row has a null ID,
    // which fails the range test and leaves every slot empty.
    const RowSet rs = db.query(
        u"SELECT FZSPLB.SPLB, FzSpgg.ID, FzSpgg.SPGG FROM FZSPLB LEFT JOIN FzSpgg ON FZSPLB.SPLB = "
        u"FzSpgg.SPLB "
        "WHERE FZSPLB.SPLB = ? ORDER BY FzSpgg.ID"_qs,
        {kAll});
    for (const Row& r : rs) {
        const qint64 id = r.integer(u"ID"_qs);
        // IDs outside 1 to kSlots are ignored; ID 3 fills index 2.
        if (id >= 1 && id <= kSlots) names[id - 1] = r.text(u"SPGG"_qs).trimmed();
    }
    return names;
}

void Apply(Database& db, const QStringList& names) {
    QStringList slots;
    // value() returns empty text past the end of the list, so a short list is safe to read.
    for (int i = 0; i < kSlots; ++i) slots << NzText(names.value(i).trimmed());
    QStringList columns{u"SPLB"_qs};
    QStringList marks{u"?"_qs};
    QVariantList values{kAll};
    for (int i = 0; i < kSlots; ++i) {
        columns << u"SPGG%1"_qs.arg(i + 1);
        marks << u"?"_qs;
        values << slots[i];
    }
    // The deletes and inserts run in one transaction, so readers never see a half-rewritten list.
    db.transaction([&] {
        db.exec(u"DELETE FROM FzSpgg WHERE SPLB = ?"_qs, {kAll});
        for (int slot = 1; slot < kSlots; ++slot) {
            const QString name = slots[slot - 1];
            db.exec(u"INSERT INTO FzSpgg (SPLB, ID, SPGG, ZT) VALUES (?, ?, ?, ?)"_qs,
                    {kAll, slot, name, !name.trimmed().isEmpty()});
        }
        db.exec(u"DELETE FROM SysFzSpgg"_qs);
        db.exec(u"INSERT INTO SysFzSpgg ("_qs + columns.join(u", "_qs) + u") VALUES ("_qs +
                    marks.join(u", "_qs) + u")"_qs,
                values);
    });
}

}  // namespace jinlv::MasterSizeList
