/*
 * Helpers that queue answers to the print dialog on a ModalDriver and check the file it wrote.
 * Each Expect… call queues one lambda that the driver runs on the next modal PrintDialog, so it
 * has to be called before the action that opens the dialog.
 */
#include "ui/PrintDialogAnswers.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include "output/ui/PrintDialog.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv::test {

void ExpectPrintToPdf(ModalDriver& modals, const QString& pdfPath, bool withPreview) {
    modals.expect<PrintDialog>([pdfPath, withPreview](PrintDialog* d) {
        auto* destination = control<QComboBox>(d, u"Destination"_qs);
        // findText gives -1 when the destination list lacks the PDF choice; ASSERT_GE then returns
        // from the lambda before any control is changed or OK is clicked.
        const int pdf = destination->findText(u"PDF 文件"_qs);
        ASSERT_GE(pdf, 0);
        EXPECT_EQ(control<QPushButton>(d, u"CmdPreview"_qs)->isVisibleTo(d), withPreview);
        destination->setCurrentIndex(pdf);
        // choosePdfFile is replaced before OK is clicked, so the file name the dialog obtains is
        // pdfPath.
        d->choosePdfFile = [pdfPath](QWidget*, const QString&) { return pdfPath; };
        control<QPushButton>(d, u"CmdOK"_qs)->click();
    });
}

void ExpectPrintPreview(ModalDriver& modals) {
    modals.expect<PrintDialog>([](PrintDialog* d) { control<QPushButton>(d, u"CmdPreview"_qs)->click(); });
}

::testing::AssertionResult IsPdfFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no file " << path.toStdString();
    const QByteArray bytes = f.readAll();
    // A file under 100 bytes fails even with the right signature, so a file that holds little more
    // than its header does not pass.
    if (!bytes.startsWith("%PDF-") || bytes.size() < 100)
        return ::testing::AssertionFailure()
               << path.toStdString() << " is no PDF (" << bytes.size() << " bytes)";
    return ::testing::AssertionSuccess();
}

}  // namespace jinlv::test
