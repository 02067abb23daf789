#pragma once

namespace jinlv {

class Database;

// The version of the database's shape: the tables, their columns and the form of the stored data. Each
// upgrade step of the migration table raises it by one or more.

// The version this build creates and works on: the last step of the migration table.
int CurrentSchemaVersion();

// The version the database records. A database of this program made before versions were recorded reads as 1.
// SQLite keeps it in the file header (PRAGMA user_version), PostgreSQL in the one-row table SysSchemaVersion.
int ReadSchemaVersion(const Database& db);

// Records the version; inside the caller's transaction it is kept or dropped with the rest of the writes.
void WriteSchemaVersion(Database& db, int version);

}  // namespace jinlv
