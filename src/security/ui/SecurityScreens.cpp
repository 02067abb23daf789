#include "security/ui/UserManagementDialog.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Session.h"

namespace jinlv {

// The screens of this area, by their form names.
void RegisterSecurityScreens(ScreenRegistry& registry) {
    registry.add(u"FrmFzUserGL"_qs, [](Session& session, QWidget* parent) -> QWidget* {
        return new UserManagementDialog(session.db(), parent);
    });
}

}  // namespace jinlv
