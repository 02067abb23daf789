#pragma once

#include <QString>

#include "store/Outcome.h"

namespace jinlv {

// Puts a backup back as the program's SQLite database. The file must be a database of this program; it is
// checked, copied beside the database and renamed onto it, with no connection of this program open. The
// database it replaces is kept beside it ("<name>.before-restore-<time>"), so nothing is lost.
// Every copy of the program must be closed while a database is restored.
class BackupRestore {
public:
    // databaseUrl: the program's database (sqlite:/path). A server database is restored with pg_restore.
    static Outcome restore(const QString& backupFile, const QString& databaseUrl);

    // The file where the replaced database was kept by the last restore.
    static QString keptFileOf(const QString& databasePath, const QString& stamp);

    // Whether the file is a SQLite database holding this program's tables; the reason when it is not.
    static Outcome checkBackup(const QString& file);
};

}  // namespace jinlv
