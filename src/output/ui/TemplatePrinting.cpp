/*
 * Three entry points all end in OutputTemplate. PrintThroughTemplate takes its template from the
 * print options dialog or the kind's default name, and PrintFixedTemplate turns a file name into a
 * path in the report folder. OutputTemplate renders the template to HTML once and reuses that HTML
 * for printing, for PDF writing and for the preview pages. Preview and printing share one printer:
 * the caller's, or else a local high-resolution one.
 */
#include "output/ui/TemplatePrinting.h"

#include <QFileInfo>
#include <QPrinter>

#include "output/TemplatePath.h"
#include "output/TemplateRegistry.h"
#include "output/TemplateRenderer.h"
#include "output/ui/PrintJob.h"
#include "output/ui/PrintOptionsDialog.h"
#include "output/ui/TemplatePreviewDialog.h"
#include "store/Session.h"

namespace jinlv {

void PrintThroughTemplate(QWidget* parent, Session& session, const QString& kind, const QString& key) {
    const auto selection = SelectionForKind(kind, key);
    // A kind and key with no selection print nothing.
    if (!selection) return;
    QString path;
    TemplateDestination destination = TemplateDestination::Printer;
    if (session.context.ShowPrintOptions) {
        PrintOptionsDialog options(session.db(), session.options().reportDir(), kind, parent);
        options.exec();
        // Leaving the options dialog with Nothing ends the print, with no template rendered.
        if (options.printMode() == PrintOptionsDialog::Nothing) return;
        path = options.templatePath();
        if (options.printMode() == PrintOptionsDialog::Preview) destination = TemplateDestination::Preview;
    } else {
        const QString name = DefaultTemplateName(session.db(), kind);
        // An empty default name means the kind has no template, so nothing is printed.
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
    // Default templates are installed on every output, before the template is rendered.
    InstallDefaultTemplates(session.options().dataDir);
    const auto html = RenderTemplate(session.db(), session.sizeGroups, templatePath, selection, options);
    // Without HTML there is nothing to print, preview or write.
    if (!html) return;
    QPrinter own(QPrinter::HighResolution);
    // The local printer and the job lambdas live only for this call; the preview and RunPrintJob
    // both run inside it, so their references remain valid.
    QPrinter& printer = given ? *given : own;
    PrintJob job;
    job.name = QFileInfo(templatePath).completeBaseName();
    // The job name joins the base name and the trimmed key, e.g. "XSD.html" with key " 001 " gives
    // "XSD 001".
    if (!selection.keyValue.isEmpty()) job.name += u' ' + selection.keyValue.trimmed();
    job.print = [&](QPrinter& p) {
        PrintTemplateHtml(*html, p);
        return true;
    };
    job.writePdf = [&](const QString& pdf) { return WriteTemplatePdf(*html, pdf); };
    // The preview's own "打印" asks again where to, without offering the preview it comes from.
    auto preview = [&] {
        TemplatePreviewDialog dialog(
            &printer, [&](QPrinter* p) { PrintTemplateHtml(*html, *p); }, parent);
        // The signal only sets a flag, so the print job starts after exec() has returned and the
        // preview is closed, not from inside the slot.
        bool printAsked = false;
        QObject::connect(&dialog, &TemplatePreviewDialog::printRequested, &dialog,
                         [&] { printAsked = true; });
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.exec();
        if (printAsked) RunPrintJob(parent, job, &printer);
    };
    if (destination == TemplateDestination::Preview) {
        preview();
        return;
    }
    // Only this copy offers the preview; the preview lambda runs the original job, which has none,
    // so a print started from the preview cannot open the preview again.
    PrintJob withPreview = job;
    withPreview.preview = preview;
    RunPrintJob(parent, withPreview, &printer);
}

}  // namespace jinlv
