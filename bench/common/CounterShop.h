#pragma once

#include <QString>

namespace jinlv {
class Database;
}

namespace jinlv::bench {

// One shop for the counter cases, generated once per program in a folder of its own: 20,000 styles, 2,000
// documents with 20,000 lines.
Database& CounterShop();

// The folder that holds the counter shop's database (the data folder of a session on it).
QString CounterShopFolder();

}  // namespace jinlv::bench
