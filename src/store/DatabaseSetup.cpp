#include "store/DatabaseSetup.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <optional>

#include "store/BackupWriter.h"
#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/DeliveredDatabase.h"
#include "store/FileWriter.h"
#include "store/Notice.h"
#include "store/SchemaMigrations.h"
#include "store/SqliteFileCheck.h"
#include "store/StagingFile.h"

namespace jinlv {

namespace {

const QString kCreatingSuffix = u".creating"_qs;

void removeDatabaseFiles(const QString& path) {
    for (const QString& file : DatabaseFilesOf(path)) QFile::remove(file);
}

// A name beside the target that nothing uses yet.
QString stagingNameFor(const QString& path) {
    const QFileInfo info(path);
    QTemporaryFile probe(info.absolutePath() + u"/."_qs + info.fileName() + u".XXXXXX"_qs + kCreatingSuffix);
    if (!probe.open())
        throw DbError(DbError::Kind::ReadOnly, u"不能在文件夹中建立数据库：%1"_qs.arg(info.absolutePath()),
                      probe.errorString());
    const QString name = probe.fileName();
    probe.close();
    probe.remove();
    return name;
}

// Holds a staging file locked (flock) while it is being built, so that another start's clean-up leaves it
// alone. Released after the engine's connection to the file is closed.
class StagingLock {
public:
    explicit StagingLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~StagingLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    StagingLock(const StagingLock&) = delete;
    StagingLock& operator=(const StagingLock&) = delete;

private:
    int fd_;
};

// Whether a name in a data folder is a staging file of a write that was never finished
// (".<name>.XXXXXX.part",
// ".<name>.XXXXXX.creating") or a journal of one; *base is then the staging file's own name.
bool isStagingName(const QString& name, QString* base) {
    static const QRegularExpression staging(
        u"^(\\..+\\.[A-Za-z0-9]{6}(?:%1|%2))(?:-journal|-wal|-shm)?$"_qs.arg(
            QRegularExpression::escape(FileWriter::stagingSuffix()),
            QRegularExpression::escape(kCreatingSuffix)));
    const QRegularExpressionMatch match = staging.match(name);
    if (!match.hasMatch()) return false;
    *base = match.captured(1);
    return true;
}

std::unique_ptr<Database> createSqlite(const QString& path) {
    const QFileInfo info(path);
    if (Outcome made = FileWriter::makeFolder(info.absolutePath()); !made)
        throw DbError(DbError::Kind::ReadOnly, u"不能建立数据文件夹：%1"_qs.arg(info.absolutePath()),
                      made.text());
    if (info.exists()) {
        if (!IsUnfinishedDatabase(path))
            throw DbError(DbError::Kind::AlreadyExists, u"数据库已存在，不会覆盖：%1"_qs.arg(path));
        // What an interrupted creation left holds no data: it is made again.
        removeDatabaseFiles(path);
    }
    const QString staging = stagingNameFor(path);
    {
        std::optional<StagingLock> lock;
        try {
            auto db = Database::open(u"sqlite:"_qs + staging, Database::OpenMode::Create);
            lock.emplace(staging);
            CreateDeliveredDatabase(*db);
            // Closing the only connection writes the log into the file and removes it: the file is then
            // whole.
        } catch (...) {
            removeDatabaseFiles(staging);
            throw;
        }
        if (QFileInfo::exists(path) || !QFile::rename(staging, path)) {
            removeDatabaseFiles(staging);
            throw DbError(DbError::Kind::AlreadyExists, u"不能把新建的数据库放到位：%1"_qs.arg(path));
        }
        // The new name reaches the disk with the folder.
        SyncFolder(info.absolutePath());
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

void RemoveStagingLeftovers(const StartOptions& options) {
    QStringList folders{options.dataDir, BackupWriter::folderOf(options.dataDir), options.reportDir()};
    if (const QString path = SqlitePathOf(options.databaseUrl); !path.isEmpty())
        folders << QFileInfo(path).absolutePath();
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QDir dir(folder);
        const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        QStringList companions;
        for (const QString& name : names) {
            QString base;
            if (!isStagingName(name, &base)) continue;
            if (base != name) {
                companions << name;
                continue;
            }
            // A file a running writer holds is left alone; a link is never followed.
            const QByteArray file = QFile::encodeName(dir.filePath(name));
            const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
            if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                continue;
            }
            ::unlink(file.constData());
            if (fd >= 0) ::close(fd);
        }
        // A journal goes with its file: it is removed once that file is gone.
        for (const QString& name : companions) {
            QString base;
            isStagingName(name, &base);
            if (!QFileInfo::exists(dir.filePath(base))) QFile::remove(dir.filePath(name));
        }
    }
}

bool IsEmptyServerDatabase(const QString& url) {
    if (!SqlitePathOf(url).isEmpty()) return false;
    return Database::open(url, Database::OpenMode::Any)->holdsNoTable();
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
