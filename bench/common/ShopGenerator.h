#pragma once

#include <QString>
#include <functional>

namespace jinlv {
class Database;
}

namespace jinlv::bench {

// The size of a generated shop.
struct ShopSize {
    int styles = 2000;
    int coloursPerStyle = 4;
    int customers = 500;
    int suppliers = 50;
    int documents = 1000;  // sales and purchases together (one in five is a purchase)
    int lines = 10000;     // stored lines over all documents (one per goods, colour and size)
};

struct GeneratedShop {
    int documents = 0;
    int lines = 0;
    double seconds = 0;
};

// Fills a delivered database with a realistic shop through plain SQL: styles with colours and sizes,
// customers, suppliers, and a month of sales and purchase documents with their lines. Deterministic for a
// given size.
GeneratedShop GenerateShop(Database& db, const ShopSize& size,
                           const std::function<void(const QString&)>& progress = {});

}  // namespace jinlv::bench
