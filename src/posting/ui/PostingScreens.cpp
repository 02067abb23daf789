#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

void RegisterPeriodScreens(ScreenRegistry& registry);

// The screens of this area, by their form names.
void RegisterPostingScreens(ScreenRegistry& registry) {
    RegisterPeriodScreens(registry);
}

}  // namespace jinlv
