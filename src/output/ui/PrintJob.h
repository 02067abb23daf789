#pragma once

#include <QString>
#include <functional>

#include "store/Outcome.h"

class QPrinter;
class QWidget;

namespace jinlv {

// What is to be printed, as each screen knows it: how to paint it on a printer, how to write it as a PDF
// file (through the program's file writer) and, optionally, how to preview it.
struct PrintJob {
    QString name;                                  // the document's name, suggested as file name
    std::function<bool(QPrinter& printer)> print;  // false: the printer could not start
    std::function<Outcome(const QString& pdfPath)> writePdf;
    std::function<void()> preview;  // empty: no preview offered
};

// Every print button's one way out: asks in "打印" where the job goes and sends it there. On a printer the
// job uses `printer` when given (the screen's own, with its paper) or a printer of its own; the copies asked
// for are printed. A PDF file written is told with its path; a failure is told with its reason. Cancelling
// prints nothing.
void RunPrintJob(QWidget* parent, const PrintJob& job, QPrinter* printer = nullptr);

}  // namespace jinlv
