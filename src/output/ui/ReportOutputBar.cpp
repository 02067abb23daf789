/*
 * Toolbar of a report window that prints, previews and restyles the report table and exports it to
 * PDF, .xlsx or .odt. setGridPage supplies the table and, optionally, a view and model; print,
 * preview and the exports do nothing while no table is set. Print and preview first go through
 * askPrintSetup, which may replace settings_. The same settings_, the paper of printer_, the
 * company name and footerDate then feed the printed pages, the preview and the PDF. All exports
 * share exportTo.
 */
#include "output/ui/ReportOutputBar.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTableView>
#include <QToolBar>
#include <QUrl>

#include "output/PagePainter.h"
#include "output/ReportExport.h"
#include "output/ReportTable.h"
#include "output/ui/PrintJob.h"
#include "output/ui/PrintSetupDialog.h"
#include "output/ui/ReportPreviewDialog.h"
#include "output/ui/ReportTableModel.h"
#include "output/ui/TableSettingsDialog.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/WindowMemory.h"
#include "store/Session.h"

namespace jinlv {

ReportOutputBar::ReportOutputBar(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(u"UCPageOut"_qs);
    // Full-page mode puts the page origin at the paper's corner rather than at the printable area.
    printer_->setFullPage(true);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(u"Toolbar1"_qs);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<QString, QString> buttons[] = {
        {u"Prt"_qs, tr("打印")},        {u"Pview"_qs, tr("预览")},     {u"CS"_qs, tr("表格设置")},
        {u"PExcel"_qs, tr("导出表格")}, {u"PWord"_qs, tr("导出文档")}, {u"PPdf"_qs, tr("导出PDF")},
        {u"CX"_qs, tr("查询")},         {u"Exit"_qs, tr("退出")},
    };
    // Each action takes its key as object name, which action(key) finds with findChild for the
    // connections below.
    for (const auto& [key, caption] : buttons) toolbar->addAction(caption)->setObjectName(key);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);

    connect(action(u"Prt"_qs), &QAction::triggered, this, &ReportOutputBar::print);
    connect(action(u"Pview"_qs), &QAction::triggered, this, &ReportOutputBar::preview);
    connect(action(u"CS"_qs), &QAction::triggered, this, &ReportOutputBar::tableSettings);
    connect(action(u"PExcel"_qs), &QAction::triggered, this, &ReportOutputBar::exportSpreadsheet);
    connect(action(u"PWord"_qs), &QAction::triggered, this, &ReportOutputBar::exportDocument);
    connect(action(u"PPdf"_qs), &QAction::triggered, this, &ReportOutputBar::exportPdf);
    connect(action(u"CX"_qs), &QAction::triggered, this, &ReportOutputBar::Find);
    connect(action(u"Exit"_qs), &QAction::triggered, this, &ReportOutputBar::closeHolder);

    // These are default hooks; tests can replace them after construction.
    chooseExportFile = [](QWidget* parent, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, tr("导出"), suggested, filter);
    };
    openExportedFile = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
}

ReportOutputBar::~ReportOutputBar() = default;

QAction* ReportOutputBar::action(const QString& key) const {
    return findChild<QAction*>(key);
}

void ReportOutputBar::setGridPage(ReportTable* table, QTableView* view, ReportTableModel* model) {
    table_ = table;
    // The operator's column widths of the last time come back over the template's while it is unchanged.
    if (view && view != view_) RememberColumnWidths(view);
    // A repeat call with the same view skips saving and only restores the remembered widths.
    if (view) RestoreColumnWidths(view);
    view_ = view;
    model_ = model;
    if (table_) {
        // The table's title and subtitle are used only while the bar has none, so an earlier
        // setTitle or an earlier table's title takes precedence.
        if (settings_.title.isEmpty()) settings_.title = table_->title;
        if (settings_.subtitle.isEmpty()) settings_.subtitle = table_->subtitle;
    }
}

QString ReportOutputBar::companyName() const {
    return session_.companyRow.GSMC.trimmed();
}

// With "打印状态板" on, every print and preview first asks for title, subtitle, margins and style.
bool ReportOutputBar::askPrintSetup() {
    // With the option off, printing goes ahead with settings_ unchanged.
    if (!session_.context.ShowPrintOptions) return true;
    PrintSetupDialog dialog(printer_.get(), this);
    dialog.setPageSettings(settings_);
    dialog.exec();
    if (!dialog.confirmed()) return false;
    // Settings are replaced only after "确定". A cancel returns false and the caller prints nothing.
    settings_ = dialog.pageSettings(settings_);
    return true;
}

QDate ReportOutputBar::footerDate() const {
    // printDate, when a caller or test sets it, fixes the footer date. Otherwise the session
    // clock's today is used.
    return printDate.isValid() ? printDate : session_.clock.today();
}

// Asks in "打印" where the pages go: a printer (the bar's, with its paper), a PDF file on the same paper, or
// the preview when it is offered.
void ReportOutputBar::printAllPages(bool withPreview) {
    if (!table_) return;
    PrintJob job;
    // A blank or whitespace-only title names the job "报表".
    job.name = settings_.title.trimmed().isEmpty() ? tr("报表") : settings_.title.trimmed();
    job.print = [this](QPrinter& printer) {
        printer.setFullPage(true);
        // Success means at least one page was printed, so a table that yields zero pages raises
        // the printer warning.
        return PrintReportPages(printer, *table_, settings_, companyName(), footerDate()) > 0;
    };
    // The paper is copied now, so the PDF uses the paper layout that was current when the job was
    // built.
    const QPageLayout paper = printer_->pageLayout();
    job.writePdf = [this, paper](const QString& path) {
        return WriteReportPdf(path, *table_, settings_, companyName(), footerDate(), &paper);
    };
    // From the preview's own print button withPreview is false, so the "打印" dialog does not offer
    // preview inside a preview.
    if (withPreview) job.preview = [this] { showPreview(); };
    RunPrintJob(this, job, printer_.get());
}

void ReportOutputBar::print() {
    if (!table_ || !askPrintSetup()) return;
    printAllPages(true);
}

void ReportOutputBar::preview() {
    if (!table_ || !askPrintSetup()) return;
    showPreview();
}

void ReportOutputBar::showPreview() {
    const QDate date = footerDate();
    // Each page request reads the printer's current paper and recomputes the layout instead of
    // reusing first.
    auto paper = [this] { return PaperSizeInTwips(printer_->pageLayout()); };
    const QSize size = paper();
    const PageLayout first = ComputePageLayout(*table_, settings_, size.width(), size.height());

    ReportPreviewDialog dialog(this);
    // Page counts come from the first layout. For example, 2 page columns and 3 page rows make 6
    // pages.
    dialog.setPageCs(first.pageColumnCount());
    dialog.setPageRs(first.pageRows);
    // The lambda captures dialog and date by reference. Both live until exec returns, and the
    // dialog is destroyed with this function's locals.
    connect(&dialog, &ReportPreviewDialog::BrushView, this, [&](int page) {
        const QSize s = paper();
        const PageLayout layout = ComputePageLayout(*table_, settings_, s.width(), s.height());
        dialog.setPageImage(RenderPreviewPage(*table_, settings_, layout, page, companyName(), date));
    });
    // printAllPages(false) runs on BrushPrint, before the preview accepts and closes.
    connect(&dialog, &ReportPreviewDialog::BrushPrint, this, [this] { printAllPages(false); });
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

void ReportOutputBar::tableSettings() {
    // The dialog is created lazily and kept after a confirm, so its font choice carries over to
    // the next use.
    if (!tableSettings_) tableSettings_ = new TableSettingsDialog(this);
    tableSettings_->setPageSettings(settings_);
    tableSettings_->exec();
    if (!tableSettings_->confirmed()) {
        // Cancelled: the next use starts again from the design font.
        tableSettings_->deleteLater();
        tableSettings_ = nullptr;
        return;
    }
    settings_ = tableSettings_->pageSettings(settings_);
    // Confirmed settings are kept even while no table is set; only the font step needs a table.
    if (!table_) return;
    table_->setFont(tableSettings_->sampleFont());
    // With a model, refresh and applyLayout re-lay the view for the new font. Without one, the
    // view just takes the table's font.
    if (model_) {
        model_->refresh();
        if (view_) model_->applyLayout(view_);
    } else if (view_) {
        view_->setFont(table_->font());
    }
}

void ReportOutputBar::exportSpreadsheet() {
    exportTo(u".xlsx"_qs, tr("Excel 工作簿 (*.xlsx)"),
             [this](const QString& path) { return ExportXlsx(*table_, path); });
}
void ReportOutputBar::exportDocument() {
    exportTo(u".odt"_qs, tr("OpenDocument 文档 (*.odt)"),
             [this](const QString& path) { return ExportOdt(*table_, path); });
}
// The pages as printed, on the bar's paper.
void ReportOutputBar::exportPdf() {
    exportTo(u".pdf"_qs, tr("PDF 文件 (*.pdf)"), [this](const QString& path) {
        const QPageLayout paper = printer_->pageLayout();
        const Outcome written = WriteReportPdf(path, *table_, settings_, companyName(), footerDate(), &paper);
        // The Outcome is turned into an ExportResult so the PDF export can share exportTo.
        return ExportResult{written.ok(), written.text()};
    });
}

void ReportOutputBar::exportTo(const QString& suffix, const QString& filter,
                               const std::function<ExportResult(const QString& path)>& write) {
    if (!table_) return;
    const QString folder = LastExportFolder();
    const QString base = settings_.title.trimmed().isEmpty() ? tr("报表") : settings_.title.trimmed();
    // For example, folder "/d/out" and title "月报" suggest "/d/out/月报.xlsx".
    QString path = chooseExportFile(this, folder + u'/' + base + suffix, filter);
    if (path.isEmpty()) return;
    // The check ignores case, so "a.XLSX" stays as it is while "a" becomes "a.xlsx".
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    const ExportResult result = write(path);
    if (!result.ok) {
        ShowMessage(this, NoticeIcon::Warning, tr("导出失败：%1").arg(result.error));
        return;
    }
    // The folder is remembered only after a successful write.
    RememberExportFolder(QFileInfo(path).absolutePath());
    if (!openExportedFile(path))
        ShowMessage(this, NoticeIcon::Information, tr("已导出到 %1，但没有找到能打开它的程序。").arg(path));
}

void ReportOutputBar::closeHolder() {
    // The bar closes the nearest MDI subwindow among its ancestors. Only when there is none does
    // it close the top-level window.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    window()->close();
}

}  // namespace jinlv
