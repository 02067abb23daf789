#include "output/ui/TemplatePrinting.h"

#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "output/TemplatePath.h"
#include "output/TemplateRegistry.h"
#include "output/TemplateRenderer.h"
#include "output/ui/PrintJob.h"
#include "output/ui/PrintOptionsDialog.h"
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
    auto preview = [&] {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(QObject::tr("打印预览"));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&](QPrinter* p) { PrintTemplateHtml(*html, *p); });
        dialog.setWindowState(Qt::WindowMaximized);
        dialog.exec();
    };
    if (destination == TemplateDestination::Preview) {
        preview();
        return;
    }
    PrintJob job;
    job.name = QFileInfo(templatePath).completeBaseName();
    if (!selection.keyValue.isEmpty()) job.name += u' ' + selection.keyValue.trimmed();
    job.print = [&](QPrinter& p) {
        PrintTemplateHtml(*html, p);
        return true;
    };
    job.writePdf = [&](const QString& pdf) { return WriteTemplatePdf(*html, pdf); };
    job.preview = preview;
    RunPrintJob(parent, job, &printer);
}

}  // namespace jinlv
