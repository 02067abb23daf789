#pragma once

#include <memory>

#include "store/StartOptions.h"

namespace jinlv {

class Database;

// Creates the delivered database at the options' address. Refuses to overwrite an existing database.
std::unique_ptr<Database> InitDatabase(const StartOptions& options);

// Opens the database the program works on. A SQLite file that does not exist yet is created as delivered
// (first start); every other failure is thrown as a DbError naming the file or server.
std::unique_ptr<Database> OpenWorkingDatabase(const StartOptions& options);

}  // namespace jinlv
