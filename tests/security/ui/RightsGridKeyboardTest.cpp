/*
 * Opens GroupRightsDialog in edit mode on the administrators' group and presses keys on the 添加
 * cell of the 销货单 row. Space, Return and keypad Enter each toggle the cell the way a double click
 * does, so Space then Return brings the text back and Enter changes it again. The dialog stays
 * open and the current row does not move.
 */
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "security/GroupRights.h"
#include "security/UserAdministration.h"
#include "security/ui/GroupRightsDialog.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class RightsGridTest : public test::ScreenTest {};

// The rights grid toggles the current right with the keyboard as a double click does, and Enter does not
// close the editor.
TEST_F(RightsGridTest, TogglesWithSpaceAndEnter) {
    GroupRightsDialog editor(db(), GroupRightsDialog::Mode::Edit, AdministratorGroupName());
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QTableWidget* grid = editor.grid();
    // The loop scans column 1 for the 销货单 caption and keeps the last matching row. The value -1
    // means no row was found.
    int sales = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 1) && grid->item(r, 1)->text() == u"销货单"_qs) sales = r;
    ASSERT_GE(sales, 0);
    grid->setFocus();
    grid->setCurrentCell(sales, 4);  // 添加
    const QString before = grid->item(sales, 4)->text();
    QTest::keyClick(grid, Qt::Key_Space);
    const QString toggled = grid->item(sales, 4)->text();
    EXPECT_NE(toggled, before);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->item(sales, 4)->text(), before);
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(grid->item(sales, 4)->text(), toggled);
    EXPECT_TRUE(editor.isVisible()) << "Enter toggled the right and did not close the editor";
    EXPECT_EQ(grid->currentRow(), sales) << "the cursor stays on the right";
}

}  // namespace
}  // namespace jinlv
