/*
 * Shows the "打印" choice dialog for a PrintJob and then carries out the branch the operator picked:
 * do nothing, run the job's preview, write a PDF through writePdf and report the result, or paint
 * on a printer set up from the dialog's choices.
 */
#include "output/ui/PrintJob.h"

#include <QDir>
#include <QPrinter>

#include "output/ui/PrintDialog.h"
#include "shell/ui/MessageBoxes.h"

namespace jinlv {

void RunPrintJob(QWidget* parent, const PrintJob& job, QPrinter* given) {
    // Preview is offered only when the job's preview function is set, because bool() of an empty
    // std::function is false.
    PrintDialog dialog(job.name, bool(job.preview), parent);
    dialog.exec();
    switch (dialog.choice()) {
        case PrintDialog::Cancelled:
            return;
        case PrintDialog::Preview:
            job.preview();
            return;
        case PrintDialog::PdfFile: {
            const Outcome written = job.writePdf(dialog.pdfPath());
            if (!written)
                ShowMessage(parent, written.icon(), written.text());
            else
                ShowMessage(parent, NoticeIcon::Information,
                            QObject::tr("已保存到：%1").arg(QDir::toNativeSeparators(dialog.pdfPath())));
            return;
        }
        case PrintDialog::Printer: {
            QPrinter own(QPrinter::HighResolution);
            QPrinter& printer = given ? *given : own;
            // Clearing the output file name and forcing the native format make a printer that was
            // last set to write a file send these pages to the chosen device.
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(dialog.printerName());
            printer.setCopyCount(dialog.copies());
            printer.setDocName(job.name);
            // An invalid printer is reported without calling print. When print returns false, the
            // same warning is shown.
            if (!printer.isValid() || !job.print(printer))
                ShowMessage(parent, NoticeIcon::Warning,
                            QObject::tr("打印机无法开始打印：%1").arg(dialog.printerName()));
            return;
        }
    }
}

}  // namespace jinlv
