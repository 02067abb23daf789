#include <gtest/gtest.h>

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

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("left");
}

// What killed or failed writes left in the data folder, backup/ and report/ is removed at the next start;
// a file a running writer holds, and the operator's own files, stay.
TEST(StagingLeftovers, AreRemovedAtStartUnlessAWriterHoldsThem) {
    QTemporaryDir base;
    const StartOptions options = DefaultStartOptions(base.filePath(u"data"_qs));
    InitDatabase(options).reset();
    const QString backup = BackupWriter::folderOf(options.dataDir);
    ASSERT_TRUE(QDir().mkpath(backup));
    ASSERT_TRUE(QDir().mkpath(options.reportDir()));
    const QStringList leftovers = {
        options.dataDir + u"/.LanxDb.db.Ab12Cd.creating"_qs,
        options.dataDir + u"/.LanxDb.db.Ab12Cd.creating-journal"_qs,
        backup + u"/.LanxDb-20261213-月结前.db.Xy34Zw.part"_qs,
        backup + u"/.LanxDb-20261213-月结前.db.Xy34Zw.part-journal"_qs,
        backup + u"/.LanxDb-20261213-月结前.db.Qq11Rr.part-journal"_qs,  // its file already gone
        options.reportDir() + u"/.xs_default.html.Pp22Ss.part"_qs,
    };
    const QStringList kept = {
        options.dataDir + u"/LanxDb.db"_qs, options.dataDir + u"/notes.part"_qs,
        options.dataDir + u"/.hidden"_qs,   options.dataDir + u"/.notes.part"_qs,
        backup + u"/LanxDb.db.part"_qs,
    };
    for (const QString& file : leftovers + kept.mid(1)) touch(file);
    FileWriter running(options.reportDir() + u"/xs_default.html"_qs);
    ASSERT_TRUE(running.open());
    running.device().write("being written");

    RemoveStagingLeftovers(options);

    for (const QString& file : leftovers) EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString& file : kept) EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(running.stagingPath()));
    ASSERT_TRUE(running.commit());
    EXPECT_TRUE(QFileInfo::exists(options.reportDir() + u"/xs_default.html"_qs));
}

}  // namespace
}  // namespace jinlv
