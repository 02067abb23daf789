#pragma once

#include <QStringList>

namespace jinlv {

class Database;

// The flat colour list (FzSpys), as the colour screen maintains it.
namespace ColourList {

QStringList Load(const Database& db);  // ordered by name

enum class AddResult { Added, Ignored, AlreadyExists };
// Ignored for empty text; AlreadyExists ("颜色已存在") when a colour with the same text exists.
AddResult Add(Database& db, const QString& colour);

// Deletes the colour; returns the index in the new list of the entry that took its place (the last entry when
// the deleted one was last), or -1 when nothing was deleted or the list became empty.
int Remove(Database& db, const QString& colour);

}  // namespace ColourList
}  // namespace jinlv
