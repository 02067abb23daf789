#include "settings/ui/CompanySettingsDialog.h"
#include "settings/ui/DocumentParametersDialog.h"
#include "settings/ui/GridColumnsDialog.h"
#include "settings/ui/NumberingScreen.h"
#include "settings/ui/SystemSettingsWindow.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Session.h"

namespace jinlv {

// The screens of this area, by their form names. The document-parameter and column dialogs belong to a
// document kind; opened from here they show the sales document's.
void RegisterSettingsScreens(ScreenRegistry& registry) {
    registry.add(u"Frmfzgsxx"_qs,
                 [](Session& s, QWidget* parent) { return new CompanySettingsDialog(s, parent); });
    registry.add(u"Frmfzxtcssz"_qs,
                 [](Session& s, QWidget* parent) { return new SystemSettingsWindow(s, parent); });
    registry.add(u"FrmFz_DJBH"_qs,
                 [](Session& s, QWidget* parent) { return new NumberingScreen(s, parent); });
    registry.add(u"FrmFzConCs"_qs, [](Session& s, QWidget* parent) {
        return new DocumentParametersDialog(s.db(), u"XS"_qs, parent);
    });
    registry.add(u"FrmfzConMx"_qs,
                 [](Session& s, QWidget* parent) { return new GridColumnsDialog(s.db(), u"XS"_qs, parent); });
}

}  // namespace jinlv
