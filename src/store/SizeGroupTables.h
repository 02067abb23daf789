#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace jinlv {

class Database;

// One size slot of a category: its name and whether the category uses it.
struct SizeSlot {
    QString name;
    bool inUse = false;
};

// A size in use, with the slot it occupies in its category.
struct SizeInUse {
    QString name;
    int slot = 0;
};

struct SizeCategory {
    static constexpr int kSlotCount = 25;

    QString name;
    std::array<SizeSlot, kSlotCount + 1> slots;  // index 1..25; index 0 unused
    int slotsLoaded = 0;                         // how many slots the category's rows filled
    QVector<SizeInUse> inUse;                    // in slot order

    // Lookups for the per-cell routines.
    QHash<QString, int> slotByName;                         // first slot 1–24 with that name
    QHash<QString, int> inUsePositionByName;                // first 1-based position in inUse
    std::array<int, kSlotCount + 1> inUsePositionBySlot{};  // 0 when the slot is not in use
};

// The size layout of every goods category, read once at login and rebuilt when the size screen opens.
// Slots 1–24 are named sizes, slot 25 takes every size a category does not name. The category "(全部)" is the
// master layout whose in-use sizes are the columns of the grids and reports.
// Names are compared trimmed (text columns store a single blank for "nothing"); an empty name matches no
// slot.
class SizeGroupTables {
public:
    static constexpr int kCatchAllSlot = SizeCategory::kSlotCount;
    static inline const QString kAllSizesCategory = u"(全部)"_qs;
    static inline const QString kOtherSizeName = u"另计"_qs;

    // Rebuilds the tables from the categories and their sizes; with no rows the tables stay as they are.
    void LoadSizeGroups(const Database& db);

    // The slot 1–24 named sizeName (in use or not); 25 when none is or the category is unknown.
    int SizeSlotOf(const QString& sizeName, const QString& category) const;
    // The slot's size name when the slot is in use, otherwise "另计".
    QString SizeSlotName(int slot, const QString& category) const;
    // How many sizes the category uses; 0 for an unknown category.
    int SizeCount(const QString& category) const;
    // The name of the i-th (1-based) size in use; empty text beyond the list.
    QString SizeName(int i, const QString& category) const;
    // The column of a size: in the master layout when reportCategory is "(全部)", otherwise its position
    // among the sizes its category uses; 0 when the category does not use the size.
    int SizeColumn(const QString& sizeName, const QString& category, const QString& reportCategory) const;
    // The position among the sizes "(全部)" uses of the one in slot; 0 when "(全部)" does not use that slot.
    int AllSizesColumn(int slot) const;

    // Size placement of a report over report category C: SizeCount(C) size columns headed SizeName(1..), then
    // one column "另计". ReportSizeColumn gives the 1-based column of a line's quantity: its SizeColumn when
    // that is one of the size columns, otherwise the "另计" column (SizeCount(C) + 1).
    QStringList ReportSizeHeadings(const QString& reportCategory) const;
    int ReportSizeColumn(const QString& sizeName, const QString& goodsCategory,
                         const QString& reportCategory) const;

    // Categories in the order of their names.
    const QVector<SizeCategory>& categories() const { return categories_; }
    const SizeCategory* category(const QString& name) const;

private:
    QVector<SizeCategory> categories_;
    QHash<QString, int> indexByName_;
};

}  // namespace jinlv
