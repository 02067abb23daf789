#include "reports/ui/ReportSelectionDialog.h"
#include "reports/ui/ReportWindow.h"
#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

// The screens of this area, by their form names: each family's selection dialog and its report window. The
// dispatcher hands the dialog's report request (property "reportRequest") to the window.
void RegisterReportScreens(ScreenRegistry& registry) {
    using Kind = ReportSelectionDialog::Kind;
    const std::pair<const char16_t*, Kind> dialogs[] = {
        {u"FrmXs_RepXsHzxz", Kind::Sales},           {u"Frmcg_Repcgtjxz", Kind::Purchases},
        {u"FrmXs_RepXsPhxz", Kind::Ranking},         {u"FrmXs_KhdzbXz", Kind::CustomerStatement},
        {u"FrmCg_CsJybxz", Kind::SupplierStatement}, {u"Frmkcslzzxz", Kind::StockLedger},
    };
    const std::pair<const char16_t*, Kind> windows[] = {
        {u"FrmXs_RepXshzsp", Kind::Sales},         {u"Frmcg_Repcgtjsp", Kind::Purchases},
        {u"FrmXs_RepXsPh", Kind::Ranking},         {u"FrmXs_KhDzb", Kind::CustomerStatement},
        {u"FrmCg_CsJyb", Kind::SupplierStatement}, {u"Frmkcslzz", Kind::StockLedger},
    };
    for (const auto& [name, kind] : dialogs)
        registry.add(QString::fromUtf16(name), [kind](Session& s, QWidget* parent) {
            return new ReportSelectionDialog(s, kind, parent);
        });
    for (const auto& [name, kind] : windows)
        registry.add(QString::fromUtf16(name),
                     [kind](Session& s, QWidget* parent) { return new ReportWindow(s, kind, parent); });
}

}  // namespace jinlv
