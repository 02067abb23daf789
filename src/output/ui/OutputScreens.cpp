#include "output/TemplatePath.h"
#include "output/ui/PrintOptionsDialog.h"
#include "output/ui/TemplateRegistryDialog.h"
#include "shell/ui/ScreenRegistry.h"
#include "store/Session.h"

namespace jinlv {

// The screens of this area, by their form names. The table settings, print settings and preview dialogs
// belong to a report window's output bar and are opened by it; "打印选项" asks for a document kind, here the
// sales document's.
void RegisterOutputScreens(ScreenRegistry& registry) {
    registry.add(u"FrmFzPrtSz"_qs, [](Session& s, QWidget* parent) {
        InstallDefaultTemplates(s.options().dataDir);
        return new TemplateRegistryDialog(s.db(), s.options().reportDir(), parent);
    });
    registry.add(u"FrmFzPrtXz"_qs, [](Session& s, QWidget* parent) {
        return new PrintOptionsDialog(s.db(), s.options().reportDir(), u"XS"_qs, parent);
    });
}

}  // namespace jinlv
