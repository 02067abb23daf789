#pragma once

#include <QString>
#include <QStringList>

namespace jinlv {

class Database;

// The database as it is delivered: every table and every fixed row.
// Creates it in one transaction on an empty database, at the schema version this build works on.
void CreateDeliveredDatabase(Database& db);

// The two delivered scripts, as compiled into the program.
QString DeliveredSchemaScript();
QString DeliveredRowsScript();
// The names of the tables the schema script creates, in its order.
QStringList DeliveredTableNames();

}  // namespace jinlv
