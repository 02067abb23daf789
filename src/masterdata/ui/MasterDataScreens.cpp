/*
 * Registers the master data screens with the shell registry under their form names; each factory
 * builds a new screen for the given session and parent.
 */
#include "masterdata/ui/ColourScreen.h"
#include "masterdata/ui/EmployeeScreen.h"
#include "masterdata/ui/GoodsScreen.h"
#include "masterdata/ui/PartnerScreen.h"
#include "masterdata/ui/SizeListScreen.h"
#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

// The screens of this area, by their form names.
void RegisterMasterDataScreens(ScreenRegistry& registry) {
    registry.add(u"FrmJcxxSp"_qs, [](Session& s, QWidget* parent) { return new GoodsScreen(s, parent); });
    registry.add(u"FrmJcxxLb"_qs, [](Session& s, QWidget* parent) { return new SizeListScreen(s, parent); });
    registry.add(u"FrmJcxxYs"_qs, [](Session& s, QWidget* parent) { return new ColourScreen(s, parent); });
    // The customer and supplier forms build the same PartnerScreen; only the settings object
    // passed in decides the table, labels, numbering and rights.
    registry.add(u"frmJcxxKS"_qs, [](Session& s, QWidget* parent) {
        return new PartnerScreen(s, CustomerScreenSettings(), parent);
    });
    registry.add(u"frmJcxxCS"_qs, [](Session& s, QWidget* parent) {
        return new PartnerScreen(s, SupplierScreenSettings(), parent);
    });
    registry.add(u"frmjcxxzy"_qs, [](Session& s, QWidget* parent) { return new EmployeeScreen(s, parent); });
}

}  // namespace jinlv
