#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "store/BackupWriter.h"
#include "store/Database.h"
#include "store/DatabaseSetup.h"
#include "store/FileWriter.h"
#include "store/StartOptions.h"

namespace jinlv {
namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// The process's umask while it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// The data folder, the database and its journal files, backups and exports are their owner's alone, whatever
// the umask allows; a file that is replaced keeps its mode.
TEST(FileModes, TheShopsFilesAreReadableByTheirOwnerOnly) {
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const Umask umask(mask);
        QTemporaryDir base;
        const StartOptions options = DefaultStartOptions(base.filePath(u"data"_qs));
        auto db = InitDatabase(options);
        db->exec(u"INSERT INTO FZJLDW (JLDW) VALUES ('双')"_qs);
        EXPECT_EQ(modeOf(options.dataDir), 0700u);
        for (const QString& file :
             {db->location(), db->location() + u"-wal"_qs, db->location() + u"-shm"_qs}) {
            ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
            EXPECT_EQ(modeOf(file), 0600u) << file.toStdString();
        }
        BackupWriter backup(*db);
        ASSERT_TRUE(backup.writeToFolder(options.dataDir, u"测试"_qs));
        EXPECT_EQ(modeOf(BackupWriter::folderOf(options.dataDir)), 0700u);
        EXPECT_EQ(modeOf(backup.file()), 0600u);
        const QString exported = options.dataDir + u"/库存.csv"_qs;
        ASSERT_TRUE(FileWriter::write(exported, "a,b\n"));
        EXPECT_EQ(modeOf(exported), 0600u);
        // A file the owner opened to others keeps that when it is written again.
        ASSERT_EQ(::chmod(QFile::encodeName(exported).constData(), 0644), 0);
        ASSERT_TRUE(FileWriter::write(exported, "c,d\n"));
        EXPECT_EQ(modeOf(exported), 0644u);
    }
}

// A stricter umask wins: nothing is made looser than it allows.
TEST(FileModes, AStricterUmaskIsKept) {
    const Umask umask(0277);
    QTemporaryDir base;
    const QString file = base.filePath(u"only-read.csv"_qs);
    ASSERT_TRUE(FileWriter::write(file, "a"));
    EXPECT_EQ(modeOf(file), 0400u);
}

}  // namespace
}  // namespace jinlv
