/*
 * Registers each period window's factory under its form's object name, the same name each
 * constructor passes to setObjectName.
 */
#include "posting/ui/AccountBookEmptyingDialog.h"
#include "posting/ui/AccountBookSetupDialog.h"
#include "posting/ui/LedgerRebuildDialog.h"
#include "posting/ui/LedgerTidyDialog.h"
#include "posting/ui/MonthEndWindow.h"
#include "posting/ui/ReverseClosingDialog.h"
#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

// The period windows: month-end closing, reverse closing, ledger rebuild, account-book set-up and emptying,
// and the ledger tidy-up.
void RegisterPeriodScreens(ScreenRegistry& registry) {
    // Each factory creates a new window with the given session and parent. MonthEndWindow is a
    // QWidget; the rest are QDialogs.
    registry.add(u"Frmfzglyj"_qs, [](Session& s, QWidget* parent) { return new MonthEndWindow(s, parent); });
    registry.add(u"Frmfzglsjfjz"_qs,
                 [](Session& s, QWidget* parent) { return new ReverseClosingDialog(s, parent); });
    registry.add(u"FrmFzglsjxz"_qs,
                 [](Session& s, QWidget* parent) { return new LedgerRebuildDialog(s, parent); });
    registry.add(u"Frmfzglqyxt"_qs,
                 [](Session& s, QWidget* parent) { return new AccountBookSetupDialog(s, parent); });
    registry.add(u"FrmFz_SjQl"_qs,
                 [](Session& s, QWidget* parent) { return new AccountBookEmptyingDialog(s, parent); });
    registry.add(u"FrmfzglClearZb"_qs,
                 [](Session& s, QWidget* parent) { return new LedgerTidyDialog(s, parent); });
}

}  // namespace jinlv
