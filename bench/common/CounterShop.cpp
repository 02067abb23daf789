/*
 * Builds the counter-case shop once, on the first call, into a temporary folder that lives for the
 * rest of the program. The same folder is handed out so a session opened on it finds this database
 * as its data. Both the folder and the database are function-local statics.
 */
#include "CounterShop.h"

#include <QTemporaryDir>
#include <memory>

#include "ShopGenerator.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace jinlv::bench {

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

Database& CounterShop() {
    static std::unique_ptr<Database> db = [] {
        auto d =
            Database::open(u"sqlite:"_qs + folder().path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*d);
        ShopSize size;
        size.styles = 20000;
        size.documents = 2000;
        size.lines = 20000;
        GenerateShop(*d, size);
        d->exec(u"ANALYZE"_qs);
        return d;
    }();
    return *db;
}

QString CounterShopFolder() {
    return folder().path();
}

}  // namespace jinlv::bench
