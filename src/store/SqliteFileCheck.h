#pragma once

#include <QString>

namespace jinlv {

// What can be told of a SQLite database file from its bytes alone, before any connection touches it.
enum class SqliteFileState {
    Missing,    // nothing at the path
    Folder,     // a folder, not a file
    Empty,      // 0 bytes
    NotSqlite,  // not a SQLite file (other content, or the header is damaged)
    Truncated,  // shorter than the size its own header gives
    TableLess,  // a SQLite file whose schema holds nothing (and no log waiting to be applied)
    Database,   // looks like a whole SQLite database
};

SqliteFileState InspectSqliteFile(const QString& path);

// A file left by a creation that never finished: 0 bytes, or a SQLite file holding no table at all. It holds
// no data, so it may be created again.
bool IsUnfinishedDatabase(const QString& path);

}  // namespace jinlv
