#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "output/PrintSelection.h"
#include "output/TemplateData.h"
#include "store/Outcome.h"

class QPagedPaintDevice;

namespace jinlv {

class Database;
class SizeGroupTables;

// Fills a Mustache template with data. On a syntax error gives nothing and the parser's explanation in
// *error.
std::optional<QString> RenderMustache(const QString& templateText, const QVariantMap& data,
                                      QString* error = nullptr);

// Renders the template for the selection into HTML, read through ReadTemplate (on a server the shop's shared
// template of that file name). A missing, unreadable or broken template, or a selection without its record,
// is told to the operator (naming the file or the key) and gives nothing.
std::optional<QString> RenderTemplate(Database& db, const SizeGroupTables& sizes, const QString& templatePath,
                                      const PrintSelection& selection,
                                      const TemplateDataOptions& options = {});

// The page number printed at the foot of every page of a template: "第 N 页 共 M 页".
QString TemplatePageFooter(int page, int pageCount);

// Lays the rendered HTML out on the device's pages (within its margins, less a line at the foot for the page
// number) and paints every page: the printer, the preview's printer or a PDF file. A table's <thead> rows are
// repeated at the top of every page the table runs onto.
void PrintTemplateHtml(const QString& html, QPagedPaintDevice& device);
// Writes an A4 PDF through the program's file writer; refused with the reason when it cannot be written.
Outcome WriteTemplatePdf(const QString& html, const QString& pdfPath);

}  // namespace jinlv
