#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "shell/ui/MainWindow.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/WindowMemory.h"
#include "store/StartOptions.h"

namespace jinlv {
namespace {

TEST(WindowMemory, TheMainWindowComesBackWhereAndAsLargeAsItClosed) {
    ScreenRegistry registry;
    const StartOptions options = DefaultStartOptions();
    const QRect placed(140, 90, 720, 530);
    {
        MainWindow first(nullptr, registry, options);
        first.setExitHandler([] {});
        first.showAsLastTime();
        EXPECT_TRUE(first.isMaximized());  // nothing kept yet
        first.showNormal();
        first.setGeometry(placed);
        first.close();
    }
    MainWindow again(nullptr, registry, options);
    again.setExitHandler([] {});
    again.showAsLastTime();
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.geometry(), placed);
}

// A screen with a grid, named as the screens name theirs.
struct GridScreen {
    explicit GridScreen(int columns) : model(3, columns) {
        window.setObjectName(u"frmTest"_qs);
        grid = new QTableView(&window);
        grid->setObjectName(u"MSFlexGrid1"_qs);
        grid->setModel(&model);
        (new QVBoxLayout(&window))->addWidget(grid);
        // The grid's own widths, as a template sets them.
        for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, 60);
        RememberColumnWidths(grid);
    }
    QWidget window;
    QStandardItemModel model;
    QTableView* grid;
};

TEST(WindowMemory, AGridsColumnWidthsComeBackWhenItsScreenOpensAgain) {
    {
        GridScreen screen(4);
        screen.window.show();
        EXPECT_EQ(screen.grid->columnWidth(2), 60);
        screen.grid->horizontalHeader()->resizeSection(2, 157);
        screen.window.close();
    }
    GridScreen again(4);
    EXPECT_EQ(again.grid->columnWidth(2), 60);  // not before it is on screen
    again.window.show();
    EXPECT_EQ(again.grid->columnWidth(2), 157);
    EXPECT_EQ(again.grid->columnWidth(1), 60);
    // The grid's own widths set afterwards count again, as a change of the table settings does.
    again.grid->setColumnWidth(2, 80);
    RestoreColumnWidths(again.grid);
    EXPECT_EQ(again.grid->columnWidth(2), 80);

    // Another number of columns (another layout) keeps the grid's own widths.
    GridScreen other(5);
    other.window.show();
    EXPECT_EQ(other.grid->columnWidth(2), 60);
}

TEST(WindowMemory, TheLastExportFolderIsOfferedAgain) {
    const QString before = LastExportFolder();
    EXPECT_FALSE(before.isEmpty());
    RememberExportFolder(QDir::tempPath());
    EXPECT_EQ(LastExportFolder(), QDir::tempPath());
    // A folder that has gone falls back to the documents folder.
    RememberExportFolder(QDir::tempPath() + u"/jinlv-no-such-folder"_qs);
    EXPECT_EQ(LastExportFolder(), before);
}

}  // namespace
}  // namespace jinlv
