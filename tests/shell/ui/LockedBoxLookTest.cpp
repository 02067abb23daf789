#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include "shell/ui/LockedBoxLook.h"

namespace jinlv {
namespace {

// A locked box looks locked (the window's colour, as a disabled combo beside it), an open one white; a
// browser that is read-only by nature keeps the look of a page.
TEST(LockedBoxLook, LockedBoxesTakeTheWindowsColour) {
    InstallLockedBoxLook();
    QLineEdit line;
    QPlainTextEdit plain;
    QTextBrowser browser;
    const QPalette standard = QApplication::palette(&line);
    ASSERT_NE(standard.color(QPalette::Base), standard.color(QPalette::Window));

    line.setReadOnly(true);
    plain.setReadOnly(true);
    EXPECT_EQ(line.palette().color(QPalette::Base), standard.color(QPalette::Window));
    EXPECT_EQ(plain.palette().color(QPalette::Base), standard.color(QPalette::Window));
    EXPECT_EQ(browser.palette().color(QPalette::Base), standard.color(QPalette::Base));

    line.setReadOnly(false);
    plain.setReadOnly(false);
    EXPECT_EQ(line.palette().color(QPalette::Base), standard.color(QPalette::Base));
    EXPECT_EQ(plain.palette().color(QPalette::Base), standard.color(QPalette::Base));
}

}  // namespace
}  // namespace jinlv
