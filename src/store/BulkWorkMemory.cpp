#include "store/BulkWorkMemory.h"

#include "store/Database.h"

namespace jinlv {

BulkWorkMemory::BulkWorkMemory(Database& db, int megabytes) : db_(db) {
    try {
        if (db_.engine() == Engine::Sqlite) {
            previous_ = db_.scalar(u"PRAGMA cache_size"_qs);
            // A negative size is in KiB.
            db_.exec(u"PRAGMA cache_size = %1"_qs.arg(-1024 * megabytes));
        } else {
            previous_ = db_.scalar(u"SELECT current_setting('work_mem')"_qs);
            db_.scalar(u"SELECT set_config('work_mem', ?, false)"_qs, {u"%1MB"_qs.arg(megabytes)});
        }
    } catch (const DbError&) {
        previous_ = QVariant();
    }
}

BulkWorkMemory::~BulkWorkMemory() {
    if (!previous_.isValid()) return;
    try {
        if (db_.engine() == Engine::Sqlite)
            db_.exec(u"PRAGMA cache_size = %1"_qs.arg(previous_.toLongLong()));
        else
            db_.scalar(u"SELECT set_config('work_mem', ?, false)"_qs, {previous_.toString()});
    } catch (const DbError&) {
        // The connection is gone or busy; a new one starts with the defaults.
    }
}

}  // namespace jinlv
