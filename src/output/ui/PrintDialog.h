#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace jinlv {

// "打印": where a document, record, card or report goes. It lists the installed printers (the default one
// chosen) and "PDF 文件", which is always there, so the dialog is never a dead end; choosing it asks for the
// file's name when the operator confirms (in the folder a PDF was last saved to). "预览" leaves the dialog
// for the program's preview, when the caller has one; copies count for printers.
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { Cancelled, Printer, PdfFile, Preview };

    // documentName: the suggested file name (without ".pdf"); withPreview: whether "预览" is offered.
    PrintDialog(const QString& documentName, bool withPreview, QWidget* parent = nullptr);

    Choice choice() const { return choice_; }
    QString printerName() const;  // the printer chosen, empty for "PDF 文件"
    QString pdfPath() const { return pdfPath_; }
    int copies() const;

    // Asks for the PDF file's name (empty: the operator cancelled). Replaceable (tests).
    std::function<QString(QWidget* parent, const QString& suggestedPath)> choosePdfFile;

private:
    void confirm();
    void destinationChanged();

    QString documentName_;
    QComboBox* destination_;
    QSpinBox* copies_;
    QPushButton* preview_;
    Choice choice_ = Cancelled;
    QString pdfPath_;
};

}  // namespace jinlv
