#pragma once

#include <QString>

#include "store/Outcome.h"

namespace jinlv {

// Puts a backup back as the program's SQLite database. The file must be a whole database of this program
// (its schema version no newer than this program's, every delivered table present, the engine's integrity
// check passed); it is copied beside the database and checked there before anything of the database moves.
// The copy then takes the database's name in one step (an exchange of the two names), so that a database is
// at the name at every instant; the database it replaces is kept beside it ("<name>.before-restore-<time>"),
// so nothing is lost. Every copy of the program must be closed while a database is restored.
class BackupRestore {
public:
    // databaseUrl: the program's database (sqlite:/path). A server database is restored with pg_restore.
    static Outcome restore(const QString& backupFile, const QString& databaseUrl);

    // The file where the replaced database was kept by the last restore.
    static QString keptFileOf(const QString& databasePath, const QString& stamp);

    // Whether the file is a whole database of this program that this program can open; the reason when it
    // is not. The file itself is only read.
    static Outcome checkBackup(const QString& file);

    // The steps of a restore, in order. A test may stop the restore after any of them (setStepHook) to show
    // that a whole database is at the database's name whatever step a restore was stopped at.
    enum class Step { Copied, Checked, OldFlushed, OldKept, CompanionsRemoved, Exchanged, Finished };
    static void setStepHook(void (*hook)(Step));
};

}  // namespace jinlv
