#include "store/DatabaseSetup.h"

#include <QDir>
#include <QFileInfo>

#include "store/Database.h"
#include "store/DeliveredDatabase.h"

namespace jinlv {

namespace {
QString sqlitePathOf(const QString& url) {
    if (!url.startsWith(u"sqlite:"_qs, Qt::CaseInsensitive)) return {};
    QString path = url.mid(7);
    if (path.startsWith(u"//"_qs)) path = path.mid(2);
    return path;
}
}  // namespace

std::unique_ptr<Database> InitDatabase(const StartOptions& options) {
    QDir().mkpath(options.dataDir);
    auto db = Database::open(options.databaseUrl, Database::OpenMode::Create);
    try {
        CreateDeliveredDatabase(*db);
    } catch (...) {
        // A half-made file must not pass for a database at the next start.
        const QString path = sqlitePathOf(options.databaseUrl);
        db.reset();
        if (!path.isEmpty()) {
            QFile::remove(path);
            QFile::remove(path + u"-wal"_qs);
            QFile::remove(path + u"-shm"_qs);
        }
        throw;
    }
    return db;
}

std::unique_ptr<Database> OpenWorkingDatabase(const StartOptions& options) {
    const QString path = sqlitePathOf(options.databaseUrl);
    if (!path.isEmpty() && !QFileInfo::exists(path)) return InitDatabase(options);
    return Database::open(options.databaseUrl, Database::OpenMode::Existing);
}

}  // namespace jinlv
