#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;

namespace jinlv {

// The window menu's arrangements of the open screens, and where a new screen opens. A screen of a fixed size
// keeps it, no screen is made smaller than it can be shown; what does not fit is reached by the scroll bars.
// Side by side, each the full height of the area ("水平平铺").
void ArrangeSideBySide(QMdiArea* area);
// One above another, each the full width of the area ("垂直平铺").
void ArrangeStacked(QMdiArea* area);
// Each screen at its natural size, stepping down and right from the top left ("层叠").
void ArrangeCascade(QMdiArea* area);
// Minimised windows lined up along the bottom edge, left to right ("排列图标").
void ArrangeIcons(QMdiArea* area);

// A screen that opens comes at its natural size, at the top left of the free part of the area, or one step
// down and right of the last screen that took that place.
void PlaceNewWindow(QMdiArea* area, QMdiSubWindow* window);

// The size a screen is shown at: what its contents ask for, never below what they need.
QSize NaturalSize(const QMdiSubWindow* window);
// A screen whose contents cannot change size.
bool HasFixedSize(const QMdiSubWindow* window);

}  // namespace jinlv
