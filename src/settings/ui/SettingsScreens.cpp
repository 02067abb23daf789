#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

// The screens of this area, by their form names.
void RegisterSettingsScreens(ScreenRegistry& registry) { (void)registry; }

}  // namespace jinlv
