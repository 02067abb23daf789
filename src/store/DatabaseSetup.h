#pragma once

#include <memory>

#include "store/StartOptions.h"

namespace jinlv {

class Database;

// Creates the delivered database at the options' address, whole or not at all: a SQLite file is built under a
// temporary name beside the target and renamed into place when complete; a server database is filled in one
// transaction. Refuses an existing database and a server database holding any table; a file left by an
// interrupted creation (0 bytes, or no table at all) is created again.
std::unique_ptr<Database> InitDatabase(const StartOptions& options);

// Opens the database the program works on. A SQLite file that does not exist is refused (FileMissing, naming
// the file) unless MayCreateWithoutAsking(options); a leftover of an interrupted creation is created again;
// every other failure is thrown as a DbError naming the file or server.
// An older database is upgraded on the way (see UpgradeSchema) and the operator told so through notify().
std::unique_ptr<Database> OpenWorkingDatabase(const StartOptions& options);

// Opens the database of the options as it is, never creating one (the command line), upgrading an older one
// and refusing a newer one as OpenWorkingDatabase does.
std::unique_ptr<Database> OpenExistingDatabase(const StartOptions& options);

// Removes what writes that were killed or failed left in the data folder, its backup/ and report/ folders
// and the database's folder: staging files (".<name>.XXXXXX.part" of the file writer, ".creating" of a
// database being created) and their journals. A staging file a running writer still holds is left alone.
// Called at every start of the program and of the command line.
void RemoveStagingLeftovers(const StartOptions& options);

// The very first start: no folder or database named on the command line, and the data folder has never held
// anything but the program's own help and report folders.
bool MayCreateWithoutAsking(const StartOptions& options);

// A server database that holds no table at all: one the delivered tables may be created in (after asking).
// Throws a DbError when the server cannot be reached; false for a file address.
bool IsEmptyServerDatabase(const QString& url);

// The database file of a sqlite: address (empty for a server).
QString SqlitePathOf(const QString& url);

}  // namespace jinlv
