/*
 * Loads a document kind's grid columns from SysFzLM, lets the screen toggle which columns are
 * shown and which the Enter key stops in, and writes the flags back. The toggles keep the rule
 * that an Enter stop implies the column is shown. Index 0 and out-of-range indexes are ignored.
 */
#include "settings/GridColumnSettings.h"

#include "store/Database.h"

namespace jinlv {

QVector<GridColumnRow> LoadGridColumns(const Database& db, const QString& kind) {
    QVector<GridColumnRow> columns;
    for (const Row& r : db.query(
             u"SELECT LM, LMMC, State, SHOW, ENTR, Width FROM SysFzLM WHERE LX = ? ORDER BY LM"_qs, {kind})) {
        // Rows whose State is false are skipped, so the toggle indexes count only the listed
        // columns.
        if (!r.flag(u"State"_qs)) continue;
        columns.append({static_cast<int>(r.integer(u"LM"_qs)), r.trimmed(u"LMMC"_qs), true,
                        r.flag(u"SHOW"_qs), r.flag(u"ENTR"_qs), static_cast<int>(r.integer(u"Width"_qs))});
    }
    return columns;
}

void ToggleColumnShown(QVector<GridColumnRow>& columns, int index) {
    if (index <= 0 || index >= columns.size()) return;
    GridColumnRow& c = columns[index];
    if (c.SHOW) {
        c.SHOW = false;
        // Hiding a column also clears its Enter stop.
        c.ENTR = false;
    } else {
        c.SHOW = true;
    }
}

void ToggleColumnEnter(QVector<GridColumnRow>& columns, int index) {
    if (index <= 0 || index >= columns.size()) return;
    GridColumnRow& c = columns[index];
    if (c.ENTR) {
        c.ENTR = false;
    } else {
        c.ENTR = true;
        // Setting the Enter stop also shows the column.
        c.SHOW = true;
    }
}

void SaveGridColumns(Database& db, const QString& kind, const QVector<GridColumnRow>& columns) {
    db.transaction([&] {
        // There is one UPDATE per listed column, keyed by LM, so unlisted columns keep their
        // flags.
        for (const GridColumnRow& c : columns)
            db.exec(u"UPDATE SysFzLM SET SHOW = ?, ENTR = ? WHERE LX = ? AND LM = ?"_qs,
                    {c.SHOW, c.ENTR, kind, c.LM});
    });
}

}  // namespace jinlv
