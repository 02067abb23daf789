/*
 * Registers the six document screens under their form names: the four goods documents and the two
 * money documents. Each factory captures a reference or pointer to a setup table; these refer to
 * static tables, e.g. the function-local statics of TradeSetupFor, so they still hold when a
 * screen is opened later.
 */
#include "documents/ui/MoneyDocumentScreen.h"
#include "documents/ui/TradeDocumentScreen.h"
#include "shell/ui/ScreenRegistry.h"

namespace jinlv {

// The screens of this area, by their form names.
void RegisterDocumentScreens(ScreenRegistry& registry) {
    for (DocumentKind kind : {DocumentKind::Sale, DocumentKind::SalesReturn, DocumentKind::PurchaseReceipt,
                              DocumentKind::PurchaseReturn}) {
        const TradeDocumentSetup& setup = TradeSetupFor(kind);
        registry.add(setup.objectName, [&setup](Session& session, QWidget* parent) -> QWidget* {
            return new TradeDocumentScreen(session, setup, parent);
        });
    }
    for (const MoneyDocumentSetup* setup : {&ReceiptSetup(), &PaymentSetup()})
        registry.add(setup->objectName, [setup](Session& session, QWidget* parent) -> QWidget* {
            return new MoneyDocumentScreen(session, *setup, parent);
        });
}

}  // namespace jinlv
