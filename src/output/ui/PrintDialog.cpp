/*
 * Implements the "打印" choice dialog: a destination list of printers plus a PDF entry, a copies box
 * and the preview, OK and cancel buttons. Each button records a Choice before closing the dialog,
 * and callers read choice(), printerName(), pdfPath() and copies() afterwards. OK on the PDF entry
 * asks for a file name through the replaceable choosePdfFile and stays open if none is given. The
 * folder last saved to is kept in a static shared by every dialog for the program's run.
 */
#include "output/ui/PrintDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "output/ui/InstalledPrinters.h"

namespace jinlv {
namespace {

// The folder the last PDF was saved to, for as long as the program runs.
QString& lastPdfFolder() {
    // Empty until the first PDF is saved.
    static QString folder;
    return folder;
}

QString startFolder() {
    if (!lastPdfFolder().isEmpty()) return lastPdfFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Documents folder, or the home folder when the platform reports none.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// A name that can stand as a file name: the characters no file system takes become '_'.
QString fileNameOf(const QString& documentName) {
    QString name = documentName.trimmed();
    for (QChar& c : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
    return name.isEmpty() ? QObject::tr("打印") : name;
}

}  // namespace

PrintDialog::PrintDialog(const QString& documentName, bool withPreview, QWidget* parent)
    : QDialog(parent), documentName_(documentName) {
    setObjectName(u"PrintDialog"_qs);
    setWindowTitle(tr("打印"));
    destination_ = new QComboBox(this);
    destination_->setObjectName(u"Destination"_qs);
    const InstalledPrinters printers = ListInstalledPrinters();
    // Each printer item carries its name as data; the PDF item carries an empty string, which
    // printerName() uses to tell it apart.
    for (const QString& name : printers.names) destination_->addItem(name, name);
    destination_->addItem(tr("PDF 文件"), QString());
    const int chosen = printers.names.indexOf(printers.defaultName);
    // A default printer that is missing or unlisted falls back to the first item, which is the PDF
    // entry when there are no printers.
    destination_->setCurrentIndex(chosen >= 0 ? chosen : 0);
    copies_ = new QSpinBox(this);
    copies_->setObjectName(u"Copies"_qs);
    // Starts at 1.
    copies_->setRange(1, 99);

    preview_ = new QPushButton(tr("预览"), this);
    preview_->setObjectName(u"CmdPreview"_qs);
    preview_->setVisible(withPreview);
    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(u"CmdOK"_qs);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(u"CmdCancel"_qs);

    auto* form = new QFormLayout;
    form->addRow(tr("打印到："), destination_);
    form->addRow(tr("份数："), copies_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(preview_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Set after the widgets are built; a caller may replace it before the dialog runs.
    choosePdfFile = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, tr("保存为 PDF 文件"), suggested, tr("PDF 文件 (*.pdf)"));
    };
    connect(destination_, &QComboBox::currentIndexChanged, this, &PrintDialog::destinationChanged);
    connect(preview_, &QPushButton::clicked, this, [this] {
        choice_ = Preview;
        accept();
    });
    connect(ok, &QPushButton::clicked, this, &PrintDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] {
        choice_ = Cancelled;
        reject();
    });
    // Called once so that the copies box matches the initial selection.
    destinationChanged();
}

QString PrintDialog::printerName() const {
    return destination_->currentData().toString();
}

int PrintDialog::copies() const {
    return copies_->value();
}

void PrintDialog::destinationChanged() {
    // Copies only count for a printer, so the box is disabled for PDF.
    copies_->setEnabled(!printerName().isEmpty());
}

void PrintDialog::confirm() {
    if (!printerName().isEmpty()) {
        choice_ = Printer;
        accept();
        return;
    }
    // Suggests the document's name with ".pdf" in the folder last saved to.
    QString path = choosePdfFile(this, QDir(startFolder()).filePath(fileNameOf(documentName_) + u".pdf"_qs));
    if (path.isEmpty()) return;  // no file named: the dialog stays for another choice
    // Case-insensitive, so "X.PDF" is kept as it is.
    if (!path.endsWith(u".pdf"_qs, Qt::CaseInsensitive)) path += u".pdf"_qs;
    // Remembered for every later dialog in this run.
    lastPdfFolder() = QFileInfo(path).absolutePath();
    pdfPath_ = path;
    choice_ = PdfFile;
    accept();
}

}  // namespace jinlv
