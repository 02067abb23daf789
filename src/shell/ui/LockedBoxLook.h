#pragma once

namespace jinlv {

// Text boxes that take no input look it, as a disabled combo beside them does: a locked (read-only) line or
// text box is painted on the window's background colour instead of the white of a box that can be typed
// into. Installed once for the whole program; boxes locked and unlocked later follow.
void InstallLockedBoxLook();

}  // namespace jinlv
