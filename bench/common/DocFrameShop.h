#pragma once

namespace jinlv {
class Database;
}

namespace jinlv::bench {

// One shop for the record-screen cases, generated once per program: 20,000 styles with open-period stock
// (four colours and five sizes each), 100,000 sales headers among 125,000 documents, 500 customers.
Database& DocFrameShop();

}  // namespace jinlv::bench
