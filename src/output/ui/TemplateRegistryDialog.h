#pragma once

#include <QDialog>
#include <QVector>
#include <functional>

#include "output/TemplateRegistry.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace jinlv {

class Database;

// "单据报表管理" (FrmFzPrtSz): the report templates registered per document type. Every button saves at once.
class TemplateRegistryDialog : public QDialog {
    Q_OBJECT
public:
    TemplateRegistryDialog(Database& db, const QString& reportDir, QWidget* parent = nullptr);

    // The file chooser behind "选择报表": the system open-file dialog unless replaced (tests). Empty =
    // cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> chooseFile;

    QString currentKind() const { return kind_; }

private:
    void selectKind(int row);
    void selectTemplate(int row);
    void reloadTemplates();
    void pickFile();
    void addTemplate();
    void deleteTemplate();
    void makeDefault();

    Database& db_;
    QString reportDir_;
    QVector<TemplateKind> kinds_;
    QVector<TemplateEntry> templates_;
    QString kind_;
    QListWidget* kindList_;
    QListWidget* templateList_;
    QLineEdit* name_;
    QLabel* file_;
};

}  // namespace jinlv
