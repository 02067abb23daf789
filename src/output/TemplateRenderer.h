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

// Renders the template file for the selection into HTML. A missing, unreadable or broken template, or a
// selection without its record, is told to the operator (naming the file or the key) and gives nothing.
std::optional<QString> RenderTemplate(Database& db, const SizeGroupTables& sizes, const QString& templatePath,
                                      const PrintSelection& selection,
                                      const TemplateDataOptions& options = {});

// Lays the rendered HTML out on the device's pages (within its margins) and paints every page: the printer,
// the preview's printer or a PDF file.
void PrintTemplateHtml(const QString& html, QPagedPaintDevice& device);
// Writes an A4 PDF through the program's file writer; refused with the reason when it cannot be written.
Outcome WriteTemplatePdf(const QString& html, const QString& pdfPath);

}  // namespace jinlv
