#pragma once

class QMdiArea;

namespace jinlv {

// The window menu's arrangements of the open child windows.
// Side by side, each the full height of the area ("水平平铺").
void ArrangeSideBySide(QMdiArea* area);
// One above another, each the full width of the area ("垂直平铺").
void ArrangeStacked(QMdiArea* area);
// Minimised windows lined up along the bottom edge, left to right ("排列图标").
void ArrangeIcons(QMdiArea* area);

}  // namespace jinlv
