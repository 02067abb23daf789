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
// (or cancels, which prints nothing); otherwise the kind's first template is printed. Printing asks in "打印"
// where it goes. A kind without a template prints nothing.
void PrintThroughTemplate(QWidget* parent, Session& session, const QString& kind, const QString& key);

// A fixed template (the supplier and employee lists, the VIP card) from the report folder.
void PrintFixedTemplate(QWidget* parent, Session& session, const QString& fileName,
                        const PrintSelection& selection,
                        TemplateDestination destination = TemplateDestination::Printer,
                        QPrinter* printer = nullptr);

// Renders the template file for the selection and shows it in the preview window, or asks in "打印" where it
// goes (a printer, a PDF file or the preview). A missing or broken template is told to the operator.
// `printer` is the screen's own printer (its paper); without one a printer of its own is used.
void OutputTemplate(QWidget* parent, Session& session, const QString& templatePath,
                    const PrintSelection& selection, TemplateDestination destination,
                    QPrinter* printer = nullptr);

}  // namespace jinlv
