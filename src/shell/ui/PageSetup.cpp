/*
 * Opens the system page-setup dialog for a native printer and the program's own PageSetupDialog
 * otherwise. A null printer returns false with no dialog. The system dialog edits the printer
 * itself, while the own dialog's layout is written back only when it is accepted.
 */
#include "shell/ui/PageSetup.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "shell/ui/PageSetupDialog.h"

namespace jinlv {

bool ShowPageSetup(QPrinter* printer, QWidget* parent) {
    if (!printer) return false;
    if (printer->outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    PageSetupDialog dialog(printer->pageLayout(), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    printer->setPageLayout(dialog.pageLayout());
    return true;
}

}  // namespace jinlv
