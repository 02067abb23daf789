#include "shell/ui/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace jinlv {

namespace {
QList<QMdiSubWindow*> normalWindows(QMdiArea* area) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && !w->isMinimized()) out << w;
    return out;
}

void arrange(QMdiArea* area, bool sideBySide) {
    const QList<QMdiSubWindow*> windows = normalWindows(area);
    if (windows.isEmpty()) return;
    const QRect space = area->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized()) w->showNormal();
        if (sideBySide) {
            const int left = space.width() * i / n;
            const int right = space.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, space.height());
        } else {
            const int top = space.height() * i / n;
            const int bottom = space.height() * (i + 1) / n;
            w->setGeometry(0, top, space.width(), bottom - top);
        }
    }
}
}  // namespace

void ArrangeSideBySide(QMdiArea* area) {
    arrange(area, true);
}
void ArrangeStacked(QMdiArea* area) {
    arrange(area, false);
}

void ArrangeIcons(QMdiArea* area) {
    const QRect space = area->viewport()->rect();
    int x = 0;
    int y = space.height();
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!w->isVisible() || !w->isMinimized()) continue;
        const QSize size = w->size();
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            y -= size.height();
        }
        w->move(x, y - size.height());
        x += size.width();
    }
}

}  // namespace jinlv
