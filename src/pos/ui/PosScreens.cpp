#include "pos/ui/TillWindow.h"
#include "pos/ui/VipCardWindow.h"
#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

// The screens of this area, by their form names.
void RegisterPosScreens(ScreenRegistry& registry) {
    registry.add(u"FrmXs_Pos"_qs, [](Session& s, QWidget* parent) { return new TillWindow(s, parent); });
    registry.add(u"Frmfzgbk"_qs, [](Session& s, QWidget* parent) { return new VipCardWindow(s, parent); });
}

}  // namespace jinlv
