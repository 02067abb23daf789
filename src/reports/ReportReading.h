#pragma once

#include <QString>
#include <QVariantList>

#include "store/RowSet.h"

namespace jinlv {

class Database;

// Runs one report query. A report reads, it never writes: the query runs as a single statement, which each
// engine answers from one consistent snapshot, so it neither waits for nor blocks a till or a save on another
// PC.
RowSet ReadRows(Database& db, const QString& sql, const QVariantList& params);

}  // namespace jinlv
