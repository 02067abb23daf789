#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "FileChecks.h"
#include "output/TemplateRenderer.h"
#include "output/ui/InstalledPrinters.h"
#include "output/ui/PrintDialog.h"
#include "output/ui/PrintJob.h"
#include "ui/PrintDialogAnswers.h"
#include "ui/ScreenFixture.h"

namespace jinlv {
namespace {

class PrintDialogTest : public test::ScreenTest {};

QStringList offered(const PrintDialog& d) {
    auto* destination = control<QComboBox>(&d, u"Destination"_qs);
    QStringList items;
    for (int i = 0; i < destination->count(); ++i) items << destination->itemText(i);
    return items;
}

// The installed printers are offered with the default one chosen, and "PDF 文件" always; copies count for
// printers only.
TEST_F(PrintDialogTest, OffersTheInstalledPrintersAndAlwaysAPdfFile) {
    struct Case {
        const char* name;
        InstalledPrinters installed;
        QStringList items;
        QString chosen;
    } cases[] = {
        {"two printers",
         {{u"前台"_qs, u"仓库"_qs}, u"仓库"_qs},
         {u"前台"_qs, u"仓库"_qs, u"PDF 文件"_qs},
         u"仓库"_qs},
        {"no default", {{u"前台"_qs}, QString()}, {u"前台"_qs, u"PDF 文件"_qs}, u"前台"_qs},
        {"no printer", {}, {u"PDF 文件"_qs}, u"PDF 文件"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedPrinterList list(c.installed);
        PrintDialog d(u"销售单"_qs, true);
        EXPECT_EQ(offered(d), c.items);
        EXPECT_EQ(control<QComboBox>(&d, u"Destination"_qs)->currentText(), c.chosen);
        EXPECT_EQ(control<QSpinBox>(&d, u"Copies"_qs)->isEnabled(), c.chosen != u"PDF 文件"_qs);
        EXPECT_TRUE(control<QPushButton>(&d, u"CmdPreview"_qs)->isVisibleTo(&d));
    }
}

// Confirming "PDF 文件" asks for the file in the folder the last PDF went to; no name keeps the dialog open,
// a name without the suffix gets it.
TEST_F(PrintDialogTest, APdfFileIsNamedBeforeTheDialogCloses) {
    const ScopedPrinterList none({});
    QTemporaryDir dir;
    QString suggested;
    modals.expect<PrintDialog>([&](PrintDialog* d) {
        d->choosePdfFile = [](QWidget*, const QString&) { return QString(); };
        control<QPushButton>(d, u"CmdOK"_qs)->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->choice(), PrintDialog::Cancelled);
        d->choosePdfFile = [&](QWidget*, const QString&) { return dir.filePath(u"单据"_qs); };
        control<QPushButton>(d, u"CmdOK"_qs)->click();
        EXPECT_EQ(d->choice(), PrintDialog::PdfFile);
        EXPECT_EQ(d->pdfPath(), dir.filePath(u"单据.pdf"_qs));
    });
    modals.expect<PrintDialog>([&](PrintDialog* d) {
        d->choosePdfFile = [&](QWidget*, const QString& s) {
            suggested = s;
            return QString();
        };
        control<QPushButton>(d, u"CmdOK"_qs)->click();
        control<QPushButton>(d, u"CmdCancel"_qs)->click();
    });
    PrintDialog(u"XS0001"_qs, false).exec();
    PrintDialog(u"XS/0002"_qs, false).exec();
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(suggested, QDir(dir.path()).filePath(u"XS_0002.pdf"_qs));
}

// A job sent to a PDF file is written by the job's writer and told with its path; a refusal is told with its
// reason; the preview runs the job's preview; cancelling does nothing.
TEST_F(PrintDialogTest, AJobGoesToTheFileOrThePreviewAndSaysWhatBecameOfIt) {
    const ScopedPrinterList none({});
    QTemporaryDir dir;
    int previews = 0;
    PrintJob job;
    job.name = u"销售单"_qs;
    job.print = [](QPrinter&) { return false; };
    job.writePdf = [](const QString& path) { return WriteTemplatePdf(u"<p>销售单 XS0001</p>"_qs, path); };
    job.preview = [&] { ++previews; };

    const QString pdf = dir.filePath(u"销售单.pdf"_qs);
    test::ExpectPrintToPdf(modals, pdf);
    RunPrintJob(nullptr, job);
    EXPECT_TRUE(test::IsPdfFile(pdf));
    EXPECT_TRUE(test::PdfText(pdf).contains(u"XS0001"_qs));
    EXPECT_EQ(messages(), QStringList{u"已保存到："_qs + QDir::toNativeSeparators(pdf)});

    modals.clearTold();
    job.writePdf = [](const QString&) { return Outcome::refused(u"磁盘已满"_qs, NoticeIcon::Critical); };
    test::ExpectPrintToPdf(modals, dir.filePath(u"full.pdf"_qs));
    RunPrintJob(nullptr, job);
    EXPECT_EQ(messages(), QStringList{u"磁盘已满"_qs});

    modals.clearTold();
    test::ExpectPrintPreview(modals);
    RunPrintJob(nullptr, job);
    modals.expectButton(u"取消"_qs);
    RunPrintJob(nullptr, job);
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(messages().isEmpty());
}

// A printer that cannot start (here one the print system does not know) is named in the refusal; nothing is
// written anywhere.
TEST_F(PrintDialogTest, APrinterThatCannotStartIsNamed) {
    const ScopedPrinterList gone({{u"已拆除的打印机"_qs}, u"已拆除的打印机"_qs});
    int written = 0;
    PrintJob job;
    job.name = u"销售单"_qs;
    job.print = [](QPrinter&) { return false; };
    job.writePdf = [&](const QString&) {
        ++written;
        return Outcome::done();
    };
    modals.expect<PrintDialog>([](PrintDialog* d) {
        EXPECT_EQ(d->printerName(), u"已拆除的打印机"_qs);
        control<QPushButton>(d, u"CmdOK"_qs)->click();
    });
    RunPrintJob(nullptr, job);
    ASSERT_TRUE(modals.verify());
    EXPECT_EQ(messages(), QStringList{u"打印机无法开始打印：已拆除的打印机"_qs});
    EXPECT_EQ(written, 0);
}

}  // namespace
}  // namespace jinlv
