#pragma once

#include <QDialog>
#include <QVector>

#include "output/TemplateRegistry.h"

class QListWidget;
class QRadioButton;

namespace jinlv {

class Database;

// "打印选项" (FrmFzPrtXz): before a document or record is printed through a template, the operator picks the
// template of its kind and whether to print or preview.
class PrintOptionsDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { Nothing = 0, Print = 1, Preview = 2 };

    // kind: Str_QZ, the document type code; reportDir: where the templates are.
    PrintOptionsDialog(const Database& db, const QString& reportDir, const QString& kind,
                       QWidget* parent = nullptr);

    int printMode() const { return mode_; }                 // Int_PrtFs
    QString templatePath() const { return templatePath_; }  // Str_PrtName

private:
    void choose(int row);
    void confirm();

    QString reportDir_;
    QVector<TemplateEntry> templates_;
    QListWidget* list_;
    QRadioButton* print_;
    QRadioButton* preview_;
    int mode_ = Nothing;
    QString templatePath_;
};

}  // namespace jinlv
