#include "FileChecks.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/DeliveredDatabase.h"

namespace jinlv::test {

QString PdfText(const QString& pdfPath) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-layout"_qs, u"-enc"_qs, u"UTF-8"_qs, pdfPath, u"-"_qs});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FullDevice::FullDevice() {
    folder_ = QDir::temp().filePath(u"jinlv-full-%1-%2"_qs.arg(QCoreApplication::applicationPid())
                                        .arg(QRandomGenerator::global()->generate()));
    if (geteuid() != 0 || !QDir().mkpath(folder_)) return;
    if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=256k") != 0) return;
    mounted_ = true;
    QFile old(existing());
    if (old.open(QIODevice::WriteOnly)) old.write(existingBytes());
    old.close();
    // Fills every byte left.
    QFile filler(folder_ + u"/filler"_qs);
    if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }
}

FullDevice::~FullDevice() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    QDir().rmdir(folder_);
}

QString FullDevice::target(const QString& name) const {
    return mounted_ ? folder_ + u'/' + name : u"/dev/full"_qs;
}

QString FullDevice::existing() const {
    return mounted_ ? folder_ + u"/existing.pdf"_qs : QString();
}

QStringList FullDevice::leftovers() const {
    if (!mounted_) return {};
    QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(u"filler"_qs);
    names.removeAll(u"existing.pdf"_qs);
    return names;
}

void ExpectFullDeviceRefused(const std::vector<WriteCase>& writers) {
    const FullDevice full;
    for (const WriteCase& c : writers) {
        SCOPED_TRACE(c.name);
        const QString fresh = full.target(u"新.%1"_qs.arg(c.extension));
        const Outcome written = c.write(fresh);
        ASSERT_FALSE(written.ok());
        EXPECT_TRUE(written.text().contains(fresh)) << written.text().toStdString();
        if (!full.isFolder()) continue;
        EXPECT_TRUE(written.text().contains(u"space"_qs, Qt::CaseInsensitive))
            << written.text().toStdString();
        EXPECT_TRUE(full.leftovers().isEmpty()) << full.leftovers().join(u' ').toStdString();
        // Replacing a file that exists fails the same way and leaves it as it was.
        EXPECT_FALSE(c.write(full.existing()).ok());
        EXPECT_EQ(FileBytes(full.existing()), FullDevice::existingBytes());
        EXPECT_TRUE(full.leftovers().isEmpty());
    }
}

void ExpectDatabaseFilesRefused(const std::vector<WriteCase>& writers) {
    QTemporaryDir dir;
    const QString dbPath = dir.filePath(u"LanxDb.db"_qs);
    auto db = Database::open(u"sqlite:"_qs + dbPath, Database::OpenMode::Create);
    CreateDeliveredDatabase(*db);
    // A database of the data folder that is not open, and one remembered before it is on disk.
    const QString other = dir.filePath(u"备份.db"_qs);
    ASSERT_TRUE(QFile::copy(dbPath, other));
    const QString registered = dir.filePath(u"later.db"_qs);
    ProtectDatabaseFile(registered);
    const QByteArray before = QCryptographicHash::hash(FileBytes(dbPath), QCryptographicHash::Sha256);
    for (const QString& target :
         {dbPath, dbPath + u"-wal"_qs, dbPath + u"-shm"_qs, dbPath + u"-journal"_qs, other,
          other + u"-wal"_qs, registered, registered + u"-journal"_qs, dir.path() + u"/./LanxDb.db"_qs}) {
        for (const WriteCase& c : writers) {
            SCOPED_TRACE(std::string(c.name) + " onto " + target.toStdString());
            const Outcome written = c.write(target);
            ASSERT_FALSE(written.ok());
            EXPECT_TRUE(written.text().contains(u"数据库文件"_qs)) << written.text().toStdString();
        }
    }
    EXPECT_EQ(QCryptographicHash::hash(FileBytes(dbPath), QCryptographicHash::Sha256), before);
    EXPECT_FALSE(QFile::exists(registered));
    EXPECT_GT(db->scalar(u"SELECT count(*) FROM SYSFZXX"_qs).toInt(), 0);
}

}  // namespace jinlv::test
