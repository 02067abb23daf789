#pragma once

class QWidget;

namespace jinlv {

// The width a window needs so that the window manager can show its whole caption beside the window's icon
// and its title-bar buttons.
int TitleWidth(const QWidget* window);

// Keeps a dialog at least that wide (a stretchless spacer in its layout, so that layouts which fix the
// dialog's size take it into account).
void KeepTitleVisible(QWidget* window);

}  // namespace jinlv
