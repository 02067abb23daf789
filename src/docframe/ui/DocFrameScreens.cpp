#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

// The screens of this area, by their form names.
void RegisterDocFrameScreens(ScreenRegistry& registry) {
    (void)registry;
}

}  // namespace jinlv
