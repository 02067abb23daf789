#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "output/PageSettings.h"
#include "output/ReportExport.h"

class QAction;
class QPrinter;
class QTableView;

namespace jinlv {

class ReportTable;
class ReportTableModel;
class Session;
class TableSettingsDialog;

// The output bar of every report window (UCPageOut): prints the report table page by page, previews the same
// pages, sets style, margins and font, exports to a spreadsheet (.xlsx), a word-processor file (.odt) or the
// printed pages as a PDF file, asks the holder to re-query (Find) and closes the holding window. Printing
// asks in "打印" where the pages go. Style, margins, title and subtitle live as long as the window.
class ReportOutputBar : public QWidget {
    Q_OBJECT
public:
    ReportOutputBar(Session& session, QWidget* parent = nullptr);
    ~ReportOutputBar() override;

    // GridPage: the table to output and, optionally, the view (and its model) that shows it, which follows
    // font changes. The table must outlive the bar.
    void setGridPage(ReportTable* table, QTableView* view = nullptr, ReportTableModel* model = nullptr);
    ReportTable* gridPage() const { return table_; }

    // Str_BT and Str_Fbt, the style and the margins.
    void setTitle(const QString& title) { settings_.title = title; }
    void setSubtitle(const QString& subtitle) { settings_.subtitle = subtitle; }
    const PageSettings& pageSettings() const { return settings_; }
    void setPageSettings(const PageSettings& settings) { settings_ = settings; }

    // The printer pages are laid out for; print and preview use its paper.
    QPrinter& printer() { return *printer_; }
    QAction* action(const QString& key) const;

    void print();
    void preview();
    void tableSettings();
    void exportSpreadsheet();
    void exportDocument();
    void exportPdf();

    // Replaceable (tests): where an export goes (empty = cancelled), how the written file is opened, and the
    // date printed in the footer.
    std::function<QString(QWidget* parent, const QString& suggestedName, const QString& filter)>
        chooseExportFile;
    std::function<bool(const QString& path)> openExportedFile;
    QDate printDate;

Q_SIGNALS:
    void Find();

private:
    bool askPrintSetup();
    void printAllPages(bool withPreview);
    void showPreview();
    QDate footerDate() const;
    void exportTo(const QString& suffix, const QString& filter,
                  const std::function<ExportResult(const QString& path)>& write);
    void closeHolder();
    QString companyName() const;

    Session& session_;
    ReportTable* table_ = nullptr;
    QPointer<QTableView> view_;
    QPointer<ReportTableModel> model_;
    PageSettings settings_;
    std::unique_ptr<QPrinter> printer_;
    QPointer<TableSettingsDialog> tableSettings_;
};

}  // namespace jinlv
