#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/InstalledFiles.h"

namespace jinlv {
namespace {

// An install as `cmake --install --prefix PREFIX` lays it out: the programs in PREFIX/bin, the delivered
// files in PREFIX/share/jinlv.
class InstalledFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(prefix.filePath(u"bin"_qs)));
        ASSERT_TRUE(QDir().mkpath(prefix.filePath(u"share/jinlv/help"_qs)));
        QFile guide(prefix.filePath(u"share/jinlv/help/index.html"_qs));
        ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
        guide.write("<html></html>");
    }
    QString programDir() const { return prefix.filePath(u"bin"_qs); }

    QTemporaryDir prefix;
};

TEST_F(InstalledFiles, AProgramFindsTheFilesInstalledBesideIt) {
    EXPECT_EQ(InstalledFile(programDir(), u"help/index.html"_qs),
              QDir::cleanPath(prefix.filePath(u"share/jinlv/help/index.html"_qs)));
}

TEST_F(InstalledFiles, AFileThatIsNotThereOrIsAFolderIsNotFound) {
    EXPECT_EQ(InstalledFile(programDir(), u"help/missing.html"_qs), QString());
    EXPECT_EQ(InstalledFile(programDir(), u"help"_qs), QString());
    // A build folder: the program's folder has no install around it.
    QTemporaryDir build;
    EXPECT_EQ(InstalledFile(build.path(), u"help/index.html"_qs), QString());
}

}  // namespace
}  // namespace jinlv
