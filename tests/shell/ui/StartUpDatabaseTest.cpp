#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/ui/ConnectionDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/ReadmeDialog.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/StartUp.h"
#include "ui/ModalDriver.h"

namespace jinlv {
namespace {

// A database named on the command line that is not there: the operator is asked, and only Yes makes a new
// one.
TEST(StartUpDatabase, AMissingNamedDatabaseIsCreatedOnlyWhenTheOperatorSaysYes) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"moved/LanxDb.db"_qs);
        StartOptions options = DefaultStartOptions(dir.filePath(u"moved"_qs));
        options.locationGiven = true;
        test::ModalDriver modals;
        modals.setAnswer(yes);
        ScreenRegistry registry;
        StartUp start(options, registry);
        QString reason;
        modals.expect<ReadmeDialog>([yes, &modals, &reason](ReadmeDialog* notice) {
            // With a new database the login follows; it is cancelled, which ends the start. Without, the
            // connection window says why; it is cancelled too.
            if (yes)
                modals.expectAny([](QWidget* login) { login->close(); });
            else
                modals.expect<ConnectionDialog>([&reason](ConnectionDialog* connection) {
                    reason = connection->reasonText();
                    connection->reject();
                });
            notice->accept();
        });
        EXPECT_EQ(start.run(), nullptr);
        EXPECT_EQ(modals.questions(), QStringList{u"数据库文件不存在：%1\n是否建立新的帐套？"_qs.arg(path)});
        EXPECT_EQ(QFile::exists(path), yes);
        if (yes) continue;
        EXPECT_EQ(start.session(), nullptr);
        EXPECT_EQ(reason, u"数据库文件不存在：%1"_qs.arg(path));
    }
}

}  // namespace
}  // namespace jinlv
