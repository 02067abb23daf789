#pragma once

#include <QVariant>

namespace jinlv {

class Database;

// Gives the connection more working memory for one large set-based operation (the ledger rebuild) and
// hands it back afterwards: SQLite's page cache, so that the rows a long write transaction changes stay in
// memory instead of being spilled to the log half-way, and PostgreSQL's memory for sorts and hashes. Neither
// setting touches how safely the data is written. Made outside the operation's transaction; a failure to
// set or restore the setting is no failure of the operation.
class BulkWorkMemory {
public:
    explicit BulkWorkMemory(Database& db, int megabytes = 32);
    ~BulkWorkMemory();
    BulkWorkMemory(const BulkWorkMemory&) = delete;
    BulkWorkMemory& operator=(const BulkWorkMemory&) = delete;

private:
    Database& db_;
    QVariant previous_;  // the setting before; invalid when it could not be read
};

}  // namespace jinlv
