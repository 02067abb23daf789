#pragma once

#include <QStringList>

namespace jinlv {

class Database;

// The lists of the selection dialogs, each headed by "(全部)": warehouses, the categories not hidden from the
// report dialogs, colours.
QStringList WarehouseChoices(Database& db);
QStringList CategoryChoices(Database& db);
QStringList ColourChoices(Database& db);

}  // namespace jinlv
