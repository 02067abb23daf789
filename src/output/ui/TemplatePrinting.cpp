#include "output/ui/TemplatePrinting.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "output/TemplatePath.h"
#include "output/TemplateRegistry.h"
#include "output/TemplateRenderer.h"
#include "output/ui/PrintOptionsDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"

namespace jinlv {

void PrintThroughTemplate(QWidget* parent, Session& session, const QString& kind, const QString& key) {
    const auto selection = SelectionForKind(kind, key);
    if (!selection) return;
    QString path;
    TemplateDestination destination = TemplateDestination::Printer;
    if (session.context.ShowPrintOptions) {
        PrintOptionsDialog options(session.db(), session.options().reportDir(), kind, parent);
        options.exec();
        if (options.printMode() == PrintOptionsDialog::Nothing) return;
        path = options.templatePath();
        if (options.printMode() == PrintOptionsDialog::Preview) destination = TemplateDestination::Preview;
    } else {
        const QString name = DefaultTemplateName(session.db(), kind);
        if (name.isEmpty()) return;
        path = TemplatePath(session.options().reportDir(), name);
    }
    OutputTemplate(parent, session, path, *selection, destination);
}

void PrintFixedTemplate(QWidget* parent, Session& session, const QString& fileName,
                        const PrintSelection& selection, TemplateDestination destination, QPrinter* printer) {
    OutputTemplate(parent, session, TemplatePath(session.options().reportDir(), fileName), selection,
                   destination, printer);
}

void OutputTemplate(QWidget* parent, Session& session, const QString& templatePath,
                    const PrintSelection& selection, TemplateDestination destination, QPrinter* given) {
    TemplateDataOptions options;
    options.amountDecimals = session.context.AmountDecimals;
    options.printDate = session.clock.today();
    InstallDefaultTemplates(session.options().dataDir);
    const auto html = RenderTemplate(session.db(), session.sizeGroups, templatePath, selection, options);
    if (!html) return;
    QPrinter own(QPrinter::HighResolution);
    QPrinter& printer = given ? *given : own;
    if (destination == TemplateDestination::Preview) {
        QPrintPreviewDialog preview(&printer, parent);
        preview.setWindowTitle(QObject::tr("打印预览"));
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter* p) { PrintTemplateHtml(*html, *p); });
        preview.setWindowState(Qt::WindowMaximized);
        preview.exec();
        return;
    }
    // A printer set to print into a file needs no installed printer.
    const bool toFile = !printer.outputFileName().isEmpty();
    if (!toFile && (QPrinterInfo::availablePrinters().isEmpty() || !printer.isValid())) {
        ShowMessage(parent, NoticeIcon::Warning, QObject::tr("没有可用的打印机"));
        return;
    }
    PrintTemplateHtml(*html, printer);
}

}  // namespace jinlv
