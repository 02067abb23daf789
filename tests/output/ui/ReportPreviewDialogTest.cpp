/*
 * Tests ReportPreviewDialog without a report. Page counts are set directly, and the dialog's
 * requests to draw a page are watched through its BrushView signal, whose first argument is the
 * page asked for. The Preview helper bundles the dialog with that spy and reads buttons and panels
 * by object name. P1 goes to the first page, P2 back one, P3 forward one and P4 to the last. Other
 * tests cover printing, the scrollable drawing area measured in twips, and RecordPositionLabel's
 * two properties.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "output/ui/RecordPositionLabel.h"
#include "output/ui/ReportPreviewDialog.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv {
namespace {

struct Preview {
    ReportPreviewDialog dialog;
    QSignalSpy views{&dialog, &ReportPreviewDialog::BrushView};
    QAction* button(const char* key) { return control<QAction>(&dialog, QString::fromLatin1(key)); }
    QString panel(int n) { return control<QLabel>(&dialog, u"Panel"_qs + QString::number(n))->text(); }
    // Returns 0 when no page has been asked for yet.
    int lastAsked() { return views.isEmpty() ? 0 : views.last().at(0).toInt(); }
    QString enabled() {  // which of P1 … P4 can be pressed
        QString s;
        // Builds a four-character mask, one 1 or 0 for each of P1, P2, P3 and P4; "1100" means
        // only the backward pair can be pressed.
        for (const char* key : {"P1", "P2", "P3", "P4"}) s += button(key)->isEnabled() ? u'1' : u'0';
        return s;
    }
};

TEST(ReportPreview, CountsPagesAndAsksForTheFirstWhenShown) {
    Preview p;
    p.dialog.setPageCs(2);
    p.dialog.setPageRs(3);
    // 3 page rows × 2 page columns = 6.
    EXPECT_EQ(p.panel(2), u"共计 ：3* 2=6页"_qs);
    EXPECT_EQ(p.panel(3), u"当前页数：1"_qs);
    EXPECT_EQ(p.views.count(), 0);
    p.dialog.show();
    // Showing asks for page 1 once.
    ASSERT_EQ(p.views.count(), 1);
    EXPECT_EQ(p.lastAsked(), 1);
    p.dialog.hide();
    p.dialog.show();
    EXPECT_EQ(p.views.count(), 1);  // only the first showing asks
}

TEST(ReportPreview, PageButtonsMoveAndDisableAtTheEnds) {
    Preview p;
    p.dialog.setPageCs(2);
    p.dialog.setPageRs(3);
    p.button("P4")->trigger();  // last page
    EXPECT_EQ(p.lastAsked(), 6);
    EXPECT_EQ(p.panel(3), u"当前页数：6"_qs);
    // On page 6 the forward pair, P3 and P4, is disabled.
    EXPECT_EQ(p.enabled(), u"1100"_qs);
    p.button("P2")->trigger();  // back one enables the forward pair again
    EXPECT_EQ(p.lastAsked(), 5);
    EXPECT_EQ(p.enabled(), u"1111"_qs);
    p.button("P3")->trigger();  // reaching the last page leaves the buttons as they are
    EXPECT_EQ(p.lastAsked(), 6);
    EXPECT_EQ(p.enabled(), u"1111"_qs);
    p.button("P3")->trigger();  // past the last page: stays there and disables
    EXPECT_EQ(p.lastAsked(), 6);
    EXPECT_EQ(p.enabled(), u"1100"_qs);

    // Forward and backward differ: reaching page 6 with P3 leaves P3 and P4 enabled until one more
    // press, while reaching page 1 with P2 disables P1 and P2 at once.
    p.button("P1")->trigger();
    EXPECT_EQ(p.lastAsked(), 1);
    EXPECT_EQ(p.enabled(), u"0011"_qs);
    p.button("P3")->trigger();
    p.button("P3")->trigger();
    EXPECT_EQ(p.lastAsked(), 3);
    EXPECT_EQ(p.enabled(), u"1111"_qs);
    p.button("P2")->trigger();
    p.button("P2")->trigger();  // reaching page 1 disables the backward pair
    EXPECT_EQ(p.lastAsked(), 1);
    EXPECT_EQ(p.panel(3), u"当前页数：1"_qs);
    EXPECT_EQ(p.enabled(), u"0011"_qs);
}

TEST(ReportPreview, PrintAsksTheHolderAndCloses) {
    Preview p;
    QSignalSpy prints(&p.dialog, &ReportPreviewDialog::BrushPrint);
    p.dialog.show();
    // Prt emits BrushPrint so the holder can print, then closes the dialog as accepted.
    p.button("Prt")->trigger();
    EXPECT_EQ(prints.count(), 1);
    EXPECT_FALSE(p.dialog.isVisible());
    EXPECT_EQ(p.dialog.result(), QDialog::Accepted);
}

TEST(ReportPreview, ScrollingAndDraggingMoveTheDrawingArea) {
    Preview p;
    p.dialog.resize(800, 600);
    p.dialog.show();
    p.dialog.setPageImage(QImage(794, 1123, QImage::Format_RGB32));
    // The area starts 1000 twips in from the left and from the top.
    EXPECT_EQ(p.dialog.areaPosition(), QPoint(1000, 1000));
    auto* horizontal = control<QScrollBar>(&p.dialog, u"HScroll1"_qs);
    auto* vertical = control<QScrollBar>(&p.dialog, u"VScroll1"_qs);
    horizontal->setValue(300);
    vertical->setValue(4500);
    // Scroll values are subtracted from that start: 1000 − 300 = 700 and 1000 − 4500 = −3500.
    EXPECT_EQ(p.dialog.areaPosition(), QPoint(700, -3500));
    // The widget's position is the twips divided by 15, truncated: (46, −233).
    EXPECT_EQ(p.dialog.pictureView()->pos(), QPoint(700 / 15, -3500 / 15));

    // Dragging right and down never puts the area's edges beyond 1000 twips.
    QWidget* area = p.dialog.pictureView();
    // Pressing shows the move cursor until the button is released.
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(area->cursor().shape(), Qt::SizeAllCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 20), area->mapToGlobal(QPointF(60, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    // A move of (50, 10) pixels is 750 and 150 twips: x 700 + 750 = 1450 is held to 1000, and y
    // −3500 + 150 = −3350.
    EXPECT_EQ(p.dialog.areaPosition(), QPoint(1000, -3350));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_NE(area->cursor().shape(), Qt::SizeAllCursor);
}

TEST(RecordPosition, ShowsAndReturnsBothNumbers) {
    RecordPositionLabel label;
    // Setting the Qt properties updates the two labels, and both the getter and the property read
    // back the same values.
    label.setProperty("UPageCur", 3);
    label.setProperty("UPageSum", 10);
    EXPECT_EQ(label.findChild<QLabel*>(u"LabelCur"_qs)->text(), u"3"_qs);
    EXPECT_EQ(label.findChild<QLabel*>(u"LabelSum"_qs)->text(), u"10"_qs);
    EXPECT_EQ(label.UPageCur(), 3);
    EXPECT_EQ(label.property("UPageSum").toInt(), 10);
}

}  // namespace
}  // namespace jinlv
