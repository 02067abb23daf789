/*
 * Arranges the visible sub-windows of an MDI area for the window menu and places newly opened
 * ones. Tiling and cascading start with prepare, which scrolls the area back to its origin and
 * un-maximises the visible, non-minimised windows, taken in creation order. tile splits the
 * viewport width or height into near-equal shares but never shrinks a window below its minimum or
 * resizes a fixed-size one, so the row may run past the viewport. NaturalSize and HasFixedSize
 * decide each window's size. Cascade and new-window placement step diagonally by the title-bar
 * height plus 4, from the free area a WindowArea reports, else the whole viewport; minimised
 * windows are lined up separately along the bottom edge.
 */
#include "shell/ui/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

#include "shell/ui/WindowArea.h"

namespace jinlv {

namespace {
// Creation order makes each arrangement lay the same windows out the same way, whatever window is
// active.
QList<QMdiSubWindow*> normalWindows(QMdiArea* area) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && !w->isMinimized()) out << w;
    return out;
}

// Arrangements start from the unscrolled area, and no screen stays maximised.
QList<QMdiSubWindow*> prepare(QMdiArea* area) {
    // With both scroll bars at 0, position (0,0) is the top left of the whole content, so windows
    // placed from there are not offset by an earlier scroll.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    const QList<QMdiSubWindow*> windows = normalWindows(area);
    // Maximised windows go back to normal first, so the geometry set afterwards applies to a
    // normal window.
    for (QMdiSubWindow* w : windows)
        if (w->isMaximized()) w->showNormal();
    return windows;
}

QRect freeAreaOf(QMdiArea* area) {
    // A WindowArea reports its own free part; any other QMdiArea offers its whole viewport.
    if (auto* own = qobject_cast<WindowArea*>(area)) return own->freeArea();
    return area->viewport()->rect();
}

int cascadeStep(const QMdiSubWindow* window) {
    // A 22-pixel title bar gives a 26-pixel step, so each cascaded window's title bar shows below
    // the one before it.
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + 4;
}

void tile(QMdiArea* area, bool sideBySide) {
    const QList<QMdiSubWindow*> windows = prepare(area);
    // Returning here also keeps the share arithmetic below from dividing by zero.
    if (windows.isEmpty()) return;
    const QRect space = area->viewport()->rect();
    const int n = int(windows.size());
    // along adds up the sizes actually given, so a window wider than its share pushes every later
    // one further right or down.
    int along = 0;  // where the next window starts
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        const QSize natural = NaturalSize(w);
        // A fixed-size window's least size is its natural size; any other window's is the larger
        // of its minimum size hint and minimum size.
        const QSize least = HasFixedSize(w) ? natural : w->minimumSizeHint().expandedTo(w->minimumSize());
        QSize size;
        if (sideBySide) {
            // Taking differences of cumulative divisions makes the shares add up to the full
            // width: 1000 pixels over 3 windows gives 333, 333 and 334.
            const int share = space.width() * (i + 1) / n - space.width() * i / n;
            // A fixed-size window keeps its natural size whatever its share; the next window still
            // starts right after it.
            size = HasFixedSize(w) ? natural
                                   : QSize(qMax(share, least.width()), qMax(space.height(), least.height()));
            w->setGeometry(along, 0, size.width(), size.height());
            along += size.width();
        } else {
            const int share = space.height() * (i + 1) / n - space.height() * i / n;
            size = HasFixedSize(w) ? natural
                                   : QSize(qMax(space.width(), least.width()), qMax(share, least.height()));
            w->setGeometry(0, along, size.width(), size.height());
            along += size.height();
        }
    }
}
}  // namespace

// For fixed contents, the inner widget's size hint is swapped for its minimum size, keeping the
// frame's share: window hint 420x330, inner hint 400x300, fixed inner 380x280 gives 400x310.
QSize NaturalSize(const QMdiSubWindow* window) {
    QSize size = window->sizeHint();
    const QWidget* inner = window->widget();
    // An invalid inner hint (-1,-1) would distort the subtraction, so the plain window hint is
    // used then.
    if (inner && HasFixedSize(window) && inner->sizeHint().isValid()) {
        // The frame's share of the window's size hint, around the fixed contents.
        size = size - inner->sizeHint() + inner->minimumSize();
    }
    return size.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
}

bool HasFixedSize(const QMdiSubWindow* window) {
    const QWidget* inner = window->widget();
    // Minimum equal to maximum marks fixed contents; a minimum with a zero or negative side never
    // counts, and a window with no inner widget is never fixed.
    return inner && !inner->minimumSize().isEmpty() && inner->minimumSize() == inner->maximumSize();
}

void ArrangeSideBySide(QMdiArea* area) {
    tile(area, true);
}
void ArrangeStacked(QMdiArea* area) {
    tile(area, false);
}

void ArrangeCascade(QMdiArea* area) {
    const QList<QMdiSubWindow*> windows = prepare(area);
    const QPoint origin = freeAreaOf(area).topLeft();
    int k = 0;
    for (QMdiSubWindow* w : windows) {
        const int step = cascadeStep(w);
        // Window k sits k steps down and right of the origin; each step comes from that window's
        // own style.
        w->setGeometry(QRect(origin + QPoint(k * step, k * step), NaturalSize(w)));
        ++k;
    }
    // The last window in creation order, the one cascaded furthest down, is made active.
    if (!windows.isEmpty()) area->setActiveSubWindow(windows.last());
}

void ArrangeIcons(QMdiArea* area) {
    const QRect space = area->viewport()->rect();
    int x = 0;
    int y = space.height();
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        // Only visible minimised windows are placed here; all others keep their places.
        if (!w->isVisible() || !w->isMinimized()) continue;
        const QSize size = w->size();
        // Wrapping needs x > 0, so an icon wider than the area stands alone in its row instead of
        // wrapping forever. With a 500-wide, 400-high viewport and 160x30 icons, three sit at y
        // 370 and the fourth wraps to x 0, y 340.
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            y -= size.height();
        }
        w->move(x, y - size.height());
        x += size.width();
    }
}

void PlaceNewWindow(QMdiArea* area, QMdiSubWindow* window) {
    const QRect free = freeAreaOf(area);
    const QSize size = NaturalSize(window);
    const int step = cascadeStep(window);
    QList<QPoint> taken;
    // Only the top-left corners of other visible, normal windows count as taken.
    for (QMdiSubWindow* w : area->subWindowList())
        if (w != window && w->isVisible() && !w->isMinimized() && !w->isMaximized()) taken << w->pos();
    // The first free step of the cascade; when the steps would run off the free area, start again at its
    // corner.
    QPoint at = free.topLeft();
    // The corner is tried first, then one step down and right, then two, until a free position is
    // found.
    for (int k = 0; taken.contains(at); ++k) {
        at = free.topLeft() + QPoint((k + 1) * step, (k + 1) * step);
        // When the next position would come within a step of the free area's bottom or right edge,
        // or after 51 tries, the window returns to the corner even if it is taken.
        if (at.y() + step > free.bottom() || at.x() + step > free.right() || k > 50) {
            at = free.topLeft();
            break;
        }
    }
    window->setGeometry(QRect(at, size));
}

}  // namespace jinlv
