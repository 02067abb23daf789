/*
 * Test helpers for file writers. They read back PDFs and files, and they build places where a
 * write must fail: a tmpfs filled to its last byte, a tiny tmpfs, and device nodes. Each WriteCase
 * is run against them, checking the refusal text and that nothing is left behind or changed.
 * Mounting and mknod need the superuser; without it FullDevice falls back to /dev/full, DeviceNode
 * falls back to /dev, and SmallDisk stays unmounted so the short-write check skips.
 * ExpectDatabaseFilesRefused checks that a writer never writes onto the database, its side files,
 * names leading to it, devices, pipes or symbolic links.
 */
#include "FileChecks.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/DeliveredDatabase.h"

namespace jinlv::test {

// Extracts the PDF's text with layout kept, sent to standard output; the result is empty when
// pdftotext cannot start or fails within 30 seconds.
QString PdfText(const QString& pdfPath) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs, pdfPath, u"-"_qs});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one read the
// same.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FullDevice::FullDevice() {
    // The process id and a random number in the folder name keep parallel test runs apart.
    folder_ = QDir::temp().filePath(u"jinlv-full-%1-%2"_qs.arg(QCoreApplication::applicationPid())
                                        .arg(QRandomGenerator::global()->generate()));
    // Without the superuser mounted_ stays false, and target() then gives /dev/full.
    if (geteuid() != 0 || !QDir().mkpath(folder_)) return;
    if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=256k") != 0) {
        // The superuser may mount: a refusal is a fault of the machine, not a case to skip.
        ADD_FAILURE() << "cannot mount a tmpfs as the superuser: " << std::strerror(errno);
        return;
    }
    mounted_ = true;
    // The existing file is written before the filling, so a later replace attempt meets a file
    // with known bytes and no room for a new copy.
    QFile old(existing());
    if (old.open(QIODevice::WriteOnly)) old.write(existingBytes());
    old.close();
    // Fills every byte left.
    QFile filler(folder_ + u"/filler"_qs);
    // Unbuffered, so each write reaches the file system and fails once it is full; whole blocks go
    // first, then single bytes use up the last part of a block.
    if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
}

FullDevice::~FullDevice() {
    // MNT_DETACH unmounts lazily, so a file still open in the test does not keep the mount alive;
    // rmdir then removes the emptied mount point.
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    QDir().rmdir(folder_);
}

// Without the mount the target is /dev/full, where writes fail but there is no folder to check for
// leftovers.
QString FullDevice::target(const QString& name) const {
    return mounted_ ? folder_ + u'/' + name : u"/dev/full"_qs;
}

QString FullDevice::existing() const {
    return mounted_ ? folder_ + u"/existing.pdf"_qs : QString();
}

// Files a failed write left behind. The filler and the existing file are taken off the list, while
// hidden files stay on it, so a stray hidden temporary file is caught.
QStringList FullDevice::leftovers() const {
    if (!mounted_) return {};
    QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(u"filler"_qs);
    names.removeAll(u"existing.pdf"_qs);
    return names;
}

// Makes a character device node of that name inside the folder; without the superuser, or when
// mknod fails, it returns the system's own /dev entry of that name.
QString DeviceNode(const QString& folder, const QString& name) {
    const QString node = folder + u'/' + name;
    const unsigned minor = name == u"full"_qs ? 7 : 3;
    if (geteuid() == 0 &&
        ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0)
        return node;
    return u"/dev/"_qs + name;
}

SmallDisk::SmallDisk(int kilobytes) {
    folder_ = QDir::temp().filePath(u"jinlv-disk-%1-%2"_qs.arg(QCoreApplication::applicationPid())
                                        .arg(QRandomGenerator::global()->generate()));
    if (geteuid() != 0 || !QDir().mkpath(folder_)) return;
    // For example, SmallDisk(16) mounts a tmpfs limited by "size=16k".
    const QByteArray size = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, size.constData()) == 0;
    // The superuser may mount: a refusal is a fault of the machine, not a case to skip.
    if (!mounted_) ADD_FAILURE() << "cannot mount a tmpfs as the superuser: " << std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    // After the detach this removes the mount point, along with anything written there when no
    // mount was made.
    QDir(folder_).removeRecursively();
}

// Hidden and system entries are listed too, so any temporary file a writer leaves is seen.
QStringList SmallDisk::names() const {
    return QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Each writer must fail on a 16 KiB disk with a message that names the path and says the disk is
// full, leaving no file and keeping an existing file's bytes. On a 256 KiB disk the same writer
// must succeed.
void ExpectShortWritesRefused(const std::vector<WriteCase>& writers) {
    for (const WriteCase& c : writers) {
        SCOPED_TRACE(c.name);
        {
            const SmallDisk small(16);
            // GTEST_SKIP returns from this helper, so the remaining writers are not checked
            // either.
            if (!small.mounted())
                GTEST_SKIP() << "no tmpfs can be mounted here (the tests need the superuser)";
            const QString fresh = small.path(u"新.%1"_qs.arg(c.extension));
            const Outcome written = c.write(fresh);
            ASSERT_FALSE(written.ok());
            EXPECT_TRUE(written.text().contains(u"磁盘已满"_qs)) << written.text().toStdString();
            EXPECT_TRUE(written.text().contains(fresh)) << written.text().toStdString();
            EXPECT_TRUE(small.names().isEmpty()) << small.names().join(u' ').toStdString();
            // Replacing a file that exists fails the same way and leaves it as it was.
            const QString existing = small.path(u"existing.%1"_qs.arg(c.extension));
            QFile old(existing);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(FullDevice::existingBytes());
            old.close();
            EXPECT_FALSE(c.write(existing).ok());
            EXPECT_EQ(FileBytes(existing), FullDevice::existingBytes());
            // Only the existing file remains, so any temporary file the writer made must be gone.
            EXPECT_EQ(small.names(), QStringList{QFileInfo(existing).fileName()});
        }
        const SmallDisk roomy(256);
        const QString target = roomy.path(u"新.%1"_qs.arg(c.extension));
        const Outcome written = c.write(target);
        ASSERT_TRUE(written.ok()) << written.text().toStdString();
        // The output is larger than the whole small disk, which shows the earlier failure was for
        // lack of room.
        EXPECT_GT(QFileInfo(target).size(), 16 * 1024);
        EXPECT_EQ(roomy.names(), QStringList{QFileInfo(target).fileName()});
    }
}

// The same checks against a device with no byte free; on the /dev/full fallback only the failure
// and the named path are checked.
void ExpectFullDeviceRefused(const std::vector<WriteCase>& writers) {
    const FullDevice full;
    for (const WriteCase& c : writers) {
        SCOPED_TRACE(c.name);
        const QString fresh = full.target(u"新.%1"_qs.arg(c.extension));
        const Outcome written = c.write(fresh);
        ASSERT_FALSE(written.ok());
        EXPECT_TRUE(written.text().contains(fresh)) << written.text().toStdString();
        if (!full.isFolder()) continue;
        EXPECT_TRUE(written.text().contains(u"磁盘已满"_qs)) << written.text().toStdString();
        EXPECT_TRUE(full.leftovers().isEmpty()) << full.leftovers().join(u' ').toStdString();
        // Replacing a file that exists fails the same way and leaves it as it was.
        EXPECT_FALSE(c.write(full.existing()).ok());
        EXPECT_EQ(FileBytes(full.existing()), FullDevice::existingBytes());
        EXPECT_TRUE(full.leftovers().isEmpty());
    }
}

// Sets up a database with a copy, a name registered before its file exists, links to it, and files
// that are not plain files. Every writer must refuse each target with the named reason and change
// none of them.
void ExpectDatabaseFilesRefused(const std::vector<WriteCase>& writers) {
    QTemporaryDir dir;
    const QString dbPath = dir.filePath(u"LanxDb.db"_qs);
    auto db = Database::open(u"sqlite:"_qs + dbPath, Database::OpenMode::Create);
    CreateDeliveredDatabase(*db);
    // A database of the data folder that is not open, and one remembered before it is on disk.
    const QString other = dir.filePath(u"备份.db"_qs);
    ASSERT_TRUE(QFile::copy(dbPath, other));
    const QString registered = dir.filePath(u"later.db"_qs);
    // The path is registered while no file exists there; writes to it and to its journal must
    // still be refused, and the file must still be absent at the end.
    ProtectDatabaseFile(registered);
    // Names that lead to the database, and files that are no plain file.
    const QString link = dir.filePath(u"link.db"_qs);
    ASSERT_TRUE(QFile::link(dbPath, link));
    const QString hardLink = dir.filePath(u"second-name"_qs);
    // A hard link is a second name for the same file and is not marked as a link, so it cannot be
    // told apart by its name.
    ASSERT_EQ(::link(QFile::encodeName(dbPath).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString plain = dir.filePath(u"plain.txt"_qs);
    QFile plainFile(plain);
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.write("plain");
    plainFile.close();
    const QString linkToPlain = dir.filePath(u"link.txt"_qs);
    ASSERT_TRUE(QFile::link(plain, linkToPlain));
    const QString fifo = dir.filePath(u"fifo"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto digest = [&] {
        // The checkpoint folds the write-ahead log into the main file, so the hash covers every
        // committed write.
        db->scalar(u"PRAGMA wal_checkpoint(TRUNCATE)"_qs);
        return QCryptographicHash::hash(FileBytes(dbPath), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    struct Target {
        QString path;
        QString refusal;
    };
    const QString database = u"数据库文件"_qs;
    // Among these, dir/./LanxDb.db is the database under a different spelling of its path.
    const std::vector<Target> targets = {
        {dbPath, database},
        {dbPath + u"-wal"_qs, database},
        {dbPath + u"-shm"_qs, database},
        {dbPath + u"-journal"_qs, database},
        {other, database},
        {other + u"-wal"_qs, database},
        {registered, database},
        {registered + u"-journal"_qs, database},
        {dir.path() + u"/./LanxDb.db"_qs, database},
        {link, database},
        {link + u"-wal"_qs, database},
        {hardLink, database},
        {DeviceNode(dir.path(), u"full"_qs), u"设备"_qs},
        {DeviceNode(dir.path(), u"null"_qs), u"设备"_qs},
        {fifo, u"管道"_qs},
        {linkToPlain, u"符号链接"_qs},
    };
    for (const Target& target : targets) {
        for (const WriteCase& c : writers) {
            SCOPED_TRACE(std::string(c.name) + " onto " + target.path.toStdString());
            const Outcome written = c.write(target.path);
            ASSERT_FALSE(written.ok());
            EXPECT_TRUE(written.text().contains(target.refusal)) << written.text().toStdString();
        }
    }
    EXPECT_EQ(digest(), before);
    EXPECT_FALSE(QFile::exists(registered));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(linkToPlain).isSymLink());
    EXPECT_EQ(FileBytes(plain), QByteArray("plain"));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    // The database still has rows in SYSFZXX, so it was not emptied or replaced.
    EXPECT_GT(db->scalar(u"SELECT count(*) FROM SYSFZXX"_qs).toInt(), 0);
}

}  // namespace jinlv::test
