#pragma once

namespace jinlv {

class Database;

// Upgrade step to version 2: every table that counts the changes of its rows (ROWVER) holds a number in every
// row. A row written without one (NULL, by an older build or by hand) gets 0, and the column becomes NOT NULL
// DEFAULT 0 as the delivered schema declares it: PostgreSQL alters the column; SQLite, which cannot alter a
// column, builds each table again from the delivered CREATE text, copies every row, and creates its indexes
// again. Runs inside the upgrade's transaction; throws DbError when a table holds a column the delivered one
// lacks (nothing is changed then).
void MakeRowVersionsNotNull(Database& db);

}  // namespace jinlv
