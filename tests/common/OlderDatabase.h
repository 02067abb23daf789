#pragma once

#include <QString>

namespace jinlv {
class Database;
}

namespace jinlv::test {

// Fills an empty database (TestDatabase(TestDatabase::Empty{})) as the builds before schema versions made it:
// their tables and delivered rows, kept under tests/common/fixtures/v1/, and no version recorded. A migration
// test adds its odd rows, closes the connection and opens the database through the program's normal path.
void CreateVersion1Database(Database& db);

}  // namespace jinlv::test
