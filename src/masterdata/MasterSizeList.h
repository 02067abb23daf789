#pragma once

#include <QStringList>

namespace jinlv {

class Database;

// The master size list: the 25 slot names of the category "(全部)" as the size screen edits them.
// Slot 25 is the catch-all ("其它") and is kept only in the one-row copy SysFzSpgg that templates read.
namespace MasterSizeList {

constexpr int kSlots = 25;

// The 25 names, slot 1 first; a slot without a row reads as empty text. Names are trimmed.
QStringList Load(const Database& db);

// Rewrites the master list from 25 names in one transaction: slots 1–24 as FzSpgg rows (trimmed, a single
// blank when empty, in use exactly when not empty) and all 25 in the single SysFzSpgg row. Fewer names count
// as empty.
void Apply(Database& db, const QStringList& names);

}  // namespace MasterSizeList
}  // namespace jinlv
