/*
 * Reads, adds and deletes entries of the FzSpys colour table by their text, with one statement per
 * change.
 */
#include "masterdata/ColourList.h"

#include "store/Database.h"

namespace jinlv::ColourList {

QStringList Load(const Database& db) {
    QStringList out;
    for (const Row& r : db.query(u"SELECT SPYS FROM FzSpys ORDER BY SPYS"_qs)) out << r.text(u"SPYS"_qs);
    return out;
}

// Checks for the colour before inserting, and also maps a duplicate-key failure on the insert to
// AlreadyExists; any other database error is rethrown.
AddResult Add(Database& db, const QString& colour) {
    if (colour.isEmpty()) return AddResult::Ignored;
    if (db.scalar(u"SELECT count(*) FROM FzSpys WHERE SPYS = ?"_qs, {colour}).toInt() > 0)
        return AddResult::AlreadyExists;
    try {
        db.exec(u"INSERT INTO FzSpys (SPYS) VALUES (?)"_qs, {colour});
    } catch (const DbError& e) {
        // Another copy of the program added it a moment ago.
        if (e.kind() == DbError::Kind::Duplicate) return AddResult::AlreadyExists;
        throw;
    }
    return AddResult::Added;
}

// The position comes from the list as loaded before the delete. Deleting index 2 of 5 leaves 4
// entries and returns 2; deleting index 4 returns min(4, 3) = 3.
int Remove(Database& db, const QString& colour) {
    if (colour.isEmpty()) return -1;
    const QStringList before = Load(db);
    const int at = before.indexOf(colour);
    if (at < 0) return -1;
    db.exec(u"DELETE FROM FzSpys WHERE SPYS = ?"_qs, {colour});
    const int remaining = before.size() - 1;
    if (remaining == 0) return -1;
    return std::min(at, remaining - 1);
}

}  // namespace jinlv::ColourList
