#include "store/SizeGroupTables.h"

#include "store/Database.h"

namespace jinlv {

void SizeGroupTables::LoadSizeGroups(const Database& db) {
    const RowSet rows = db.query(
        u"SELECT FZSPLB.SPLB, FZSPLB.QS, FzSpgg.ID, FzSpgg.SPGG, FzSpgg.ZT"
        " FROM FzSpgg INNER JOIN FZSPLB ON FzSpgg.SPLB = FZSPLB.SPLB"
        " ORDER BY FZSPLB.SPLB, FzSpgg.ID"_qs);
    if (rows.isEmpty()) return;

    QVector<SizeCategory> categories;
    QHash<QString, int> indexByName;
    QString currentKey;
    SizeCategory* current = nullptr;
    for (const Row& row : rows) {
        const QString key = row.text(u"SPLB"_qs);
        if (!current || key != currentKey) {
            currentKey = key;
            categories.push_back(SizeCategory{});
            current = &categories.back();
            current->name = key.trimmed();
            // Two stored names that differ only in blanks read as one category: the first one wins.
            if (!indexByName.contains(current->name))
                indexByName.insert(current->name, categories.size() - 1);
        }
        // Slots follow the order of ID, not its value; a category has no more than 25 slots.
        if (current->slotsLoaded >= SizeCategory::kSlotCount) continue;
        const int slot = ++current->slotsLoaded;
        SizeSlot& s = current->slots[slot];
        s.name = row.text(u"SPGG"_qs).trimmed();
        s.inUse = row.flag(u"ZT"_qs);
        if (slot < kCatchAllSlot && !s.name.isEmpty() && !current->slotByName.contains(s.name))
            current->slotByName.insert(s.name, slot);
        if (s.inUse) {
            current->inUse.push_back(SizeInUse{s.name, slot});
            const int position = current->inUse.size();
            current->inUsePositionBySlot[slot] = position;
            if (!s.name.isEmpty() && !current->inUsePositionByName.contains(s.name))
                current->inUsePositionByName.insert(s.name, position);
        }
    }
    categories_ = std::move(categories);
    indexByName_ = std::move(indexByName);
}

const SizeCategory* SizeGroupTables::category(const QString& name) const {
    const auto it = indexByName_.constFind(name.trimmed());
    return it == indexByName_.constEnd() ? nullptr : &categories_.at(*it);
}

int SizeGroupTables::SizeSlotOf(const QString& sizeName, const QString& categoryName) const {
    const SizeCategory* c = category(categoryName);
    if (!c) return kCatchAllSlot;
    return c->slotByName.value(sizeName.trimmed(), kCatchAllSlot);
}

QString SizeGroupTables::SizeSlotName(int slot, const QString& categoryName) const {
    const SizeCategory* c = category(categoryName);
    if (!c || slot < 1 || slot > SizeCategory::kSlotCount || !c->slots[slot].inUse) return kOtherSizeName;
    return c->slots[slot].name;
}

int SizeGroupTables::SizeCount(const QString& categoryName) const {
    const SizeCategory* c = category(categoryName);
    return c ? c->inUse.size() : 0;
}

QString SizeGroupTables::SizeName(int i, const QString& categoryName) const {
    const SizeCategory* c = category(categoryName);
    if (!c || i < 1 || i > c->inUse.size()) return {};
    return c->inUse.at(i - 1).name;
}

int SizeGroupTables::SizeColumn(const QString& sizeName, const QString& categoryName,
                                const QString& reportCategory) const {
    const SizeCategory* c = category(categoryName);
    if (!c) return 0;
    const int position = c->inUsePositionByName.value(sizeName.trimmed(), 0);
    if (position == 0) return 0;
    if (reportCategory.trimmed() == kAllSizesCategory) return AllSizesColumn(c->inUse.at(position - 1).slot);
    return position;
}

int SizeGroupTables::AllSizesColumn(int slot) const {
    const SizeCategory* all = category(kAllSizesCategory);
    if (!all || slot < 1 || slot > SizeCategory::kSlotCount) return 0;
    return all->inUsePositionBySlot[slot];
}

QStringList SizeGroupTables::ReportSizeHeadings(const QString& reportCategory) const {
    QStringList headings;
    const int n = SizeCount(reportCategory);
    for (int i = 1; i <= n; ++i) headings << SizeName(i, reportCategory);
    headings << kOtherSizeName;
    return headings;
}

int SizeGroupTables::ReportSizeColumn(const QString& sizeName, const QString& goodsCategory,
                                      const QString& reportCategory) const {
    const int sizeColumns = SizeCount(reportCategory);
    const int column = SizeColumn(sizeName, goodsCategory, reportCategory);
    return column >= 1 && column <= sizeColumns ? column : sizeColumns + 1;
}

}  // namespace jinlv
