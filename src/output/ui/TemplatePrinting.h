#pragma once

#include <QString>

#include "output/PrintSelection.h"

class QPrinter;
class QWidget;

namespace jinlv {

class Session;

enum class TemplateDestination { Printer, Preview };

// Prints one document or record of a kind ("XS", "JH", "SK", "SP", "KH" …) through a report template. With
// the option "打印状态板" on, "打印选项" comes first and the operator picks the template and print or preview
// (or cancels, which prints nothing); otherwise the kind's first template goes to the printer. A kind without
// a template prints nothing.
void PrintThroughTemplate(QWidget* parent, Session& session, const QString& kind, const QString& key);

// A fixed template (the supplier and employee lists, the VIP card) from the report folder.
void PrintFixedTemplate(QWidget* parent, Session& session, const QString& fileName,
                        const PrintSelection& selection,
                        TemplateDestination destination = TemplateDestination::Printer,
                        QPrinter* printer = nullptr);

// Renders the template file for the selection and sends it to the printer or a preview window. A missing or
// broken template, or no printer, is told to the operator. `printer` is the screen's own printer (its paper,
// or a file it prints to); without one the default printer is used.
void OutputTemplate(QWidget* parent, Session& session, const QString& templatePath,
                    const PrintSelection& selection, TemplateDestination destination,
                    QPrinter* printer = nullptr);

}  // namespace jinlv
