#include "store/DatabaseSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/DeliveredDatabase.h"
#include "store/Notice.h"
#include "store/SchemaMigrations.h"
#include "store/SqliteFileCheck.h"

namespace jinlv {

namespace {

void removeDatabaseFiles(const QString& path) {
    for (const QString& file : DatabaseFilesOf(path)) QFile::remove(file);
}

// A name beside the target that nothing uses yet.
QString stagingNameFor(const QString& path) {
    const QFileInfo info(path);
    QTemporaryFile probe(info.absolutePath() + u"/."_qs + info.fileName() + u".XXXXXX.creating"_qs);
    if (!probe.open())
        throw DbError(DbError::Kind::ReadOnly, u"不能在文件夹中建立数据库：%1"_qs.arg(info.absolutePath()),
                      probe.errorString());
    const QString name = probe.fileName();
    probe.close();
    probe.remove();
    return name;
}

std::unique_ptr<Database> createSqlite(const QString& path) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw DbError(DbError::Kind::ReadOnly, u"不能建立数据文件夹：%1"_qs.arg(info.absolutePath()));
    if (info.exists()) {
        if (!IsUnfinishedDatabase(path))
            throw DbError(DbError::Kind::AlreadyExists, u"数据库已存在，不会覆盖：%1"_qs.arg(path));
        // What an interrupted creation left holds no data: it is made again.
        removeDatabaseFiles(path);
    }
    const QString staging = stagingNameFor(path);
    try {
        auto db = Database::open(u"sqlite:"_qs + staging, Database::OpenMode::Create);
        CreateDeliveredDatabase(*db);
        // Closing the only connection writes the log into the file and removes it: the file is then whole.
    } catch (...) {
        removeDatabaseFiles(staging);
        throw;
    }
    if (QFileInfo::exists(path) || !QFile::rename(staging, path)) {
        removeDatabaseFiles(staging);
        throw DbError(DbError::Kind::AlreadyExists, u"不能把新建的数据库放到位：%1"_qs.arg(path));
    }
    return Database::open(u"sqlite:"_qs + path, Database::OpenMode::Existing);
}

}  // namespace

QString SqlitePathOf(const QString& url) {
    const QString trimmed = url.trimmed();
    if (!trimmed.startsWith(u"sqlite:"_qs, Qt::CaseInsensitive)) return {};
    QString path = trimmed.mid(7);
    if (path.startsWith(u"//"_qs)) path = path.mid(2);
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

std::unique_ptr<Database> InitDatabase(const StartOptions& options) {
    if (const QString path = SqlitePathOf(options.databaseUrl); !path.isEmpty()) return createSqlite(path);
    auto db = Database::open(options.databaseUrl, Database::OpenMode::Create);
    CreateDeliveredDatabase(*db);
    return db;
}

bool MayCreateWithoutAsking(const StartOptions& options) {
    if (options.locationGiven) return false;
    const QDir dir(options.dataDir);
    if (!dir.exists()) return true;
    QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(u"help"_qs);
    entries.removeAll(u"report"_qs);
    return entries.isEmpty();
}

std::unique_ptr<Database> OpenExistingDatabase(const StartOptions& options) {
    auto db = Database::open(options.databaseUrl, Database::OpenMode::Existing);
    // A file database keeps its backups beside it; a server database in this PC's data folder.
    const QString path = SqlitePathOf(options.databaseUrl);
    const SchemaUpgrade done =
        UpgradeSchema(*db, path.isEmpty() ? options.dataDir : QFileInfo(path).absolutePath());
    if (done.upgraded()) notify(NoticeIcon::Information, done.notice());
    return db;
}

std::unique_ptr<Database> OpenWorkingDatabase(const StartOptions& options) {
    const QString path = SqlitePathOf(options.databaseUrl);
    if (!path.isEmpty()) {
        if (!QFileInfo::exists(path)) {
            if (MayCreateWithoutAsking(options)) return InitDatabase(options);
            throw DbError(DbError::Kind::FileMissing, u"数据库文件不存在：%1"_qs.arg(path));
        }
        if (QFileInfo(path).isFile() && IsUnfinishedDatabase(path)) return InitDatabase(options);
    }
    return OpenExistingDatabase(options);
}

}  // namespace jinlv
