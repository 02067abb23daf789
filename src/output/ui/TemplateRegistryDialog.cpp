/*
 * Edits the template registry per document kind: the left list holds the kinds, the right list
 * holds the selected kind's templates, and the name field and path label mirror the selected
 * template. kind_ holds the selected kind's QZ value, and templates_ matches the right list row
 * for row, so list rows index templates_ directly. Each button writes to the database at once and
 * then reloads the list. Picking a file copies it into the report folder when needed, and where
 * the database shares templates it stores the file there as well.
 */
#include "output/ui/TemplateRegistryDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/TemplatePath.h"
#include "output/TemplateSource.h"
#include "shell/ui/MessageBoxes.h"
#include "store/FileWriter.h"

namespace jinlv {

namespace {
// Creates a button with an object name, owned by the given parent.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
}  // namespace

TemplateRegistryDialog::TemplateRegistryDialog(Database& db, const QString& reportDir, QWidget* parent)
    : QDialog(parent), db_(db), reportDir_(reportDir) {
    setObjectName(u"FrmFzPrtSz"_qs);
    setWindowTitle(tr("单据报表管理"));
    kindList_ = new QListWidget(this);
    kindList_->setObjectName(u"List1"_qs);
    templateList_ = new QListWidget(this);
    templateList_->setObjectName(u"List2"_qs);
    name_ = new QLineEdit(this);
    name_->setObjectName(u"Text1"_qs);
    file_ = new QLabel(this);
    file_->setObjectName(u"LabelPath"_qs);
    file_->setFrameShape(QFrame::StyledPanel);
    file_->setMinimumWidth(260);
    auto* close = button(u"cmdClose"_qs, tr("关闭"), this);
    auto* setDefault = button(u"cmdDefault"_qs, tr("默认打印"), this);
    auto* add = button(u"cmdAdd"_qs, tr("添加报表"), this);
    auto* remove = button(u"cmdDelete"_qs, tr("删除报表"), this);
    auto* pick = button(u"cmdChoose"_qs, tr("选择报表"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("报表名称:"), this), 0, 0);
    fields->addWidget(name_, 0, 1);
    fields->addWidget(new QLabel(tr("报表路径:"), this), 1, 0);
    fields->addWidget(file_, 1, 1);
    fields->addWidget(pick, 1, 2);
    auto* lists = new QHBoxLayout;
    lists->addWidget(kindList_, 1);
    lists->addWidget(templateList_, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setDefault);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setFixedSize(560, 380);

    // Default chooser, limited to .html and .htm files; cancelling returns an empty string.
    chooseFile = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, tr("选择报表"), folder, tr("报表模板 (*.html *.htm)"));
    };
    // These connections come before the kinds are filled in, so the selection below already runs
    // selectKind.
    connect(kindList_, &QListWidget::currentRowChanged, this, &TemplateRegistryDialog::selectKind);
    connect(templateList_, &QListWidget::currentRowChanged, this, &TemplateRegistryDialog::selectTemplate);
    connect(pick, &QPushButton::clicked, this, &TemplateRegistryDialog::pickFile);
    connect(add, &QPushButton::clicked, this, &TemplateRegistryDialog::addTemplate);
    connect(remove, &QPushButton::clicked, this, &TemplateRegistryDialog::deleteTemplate);
    connect(setDefault, &QPushButton::clicked, this, &TemplateRegistryDialog::makeDefault);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    kinds_ = ListTemplateKinds(db_);
    for (const TemplateKind& k : kinds_) kindList_->addItem(k.BHMC);
    // Selecting row 0 emits currentRowChanged, which runs selectKind and fills the template list
    // for the first kind.
    if (!kinds_.isEmpty()) kindList_->setCurrentRow(0);
}

void TemplateRegistryDialog::selectKind(int row) {
    name_->clear();
    file_->clear();
    // A row outside the list, e.g. -1 while the list is empty, leaves kind_ empty, and
    // reloadTemplates then shows no templates without querying.
    kind_ = row >= 0 && row < kinds_.size() ? kinds_[row].QZ : QString();
    reloadTemplates();
}

void TemplateRegistryDialog::reloadTemplates() {
    templates_ = kind_.isEmpty() ? QVector<TemplateEntry>() : ListTemplates(db_, kind_);
    // Signals are blocked so that clear() and setCurrentRow do not call selectTemplate while the
    // list is rebuilt; the first row is then selected explicitly.
    const QSignalBlocker quiet(templateList_);
    templateList_->clear();
    for (const TemplateEntry& t : templates_) templateList_->addItem(t.PrintSM);
    if (!templates_.isEmpty()) {
        templateList_->setCurrentRow(0);
        selectTemplate(0);
    }
}

void TemplateRegistryDialog::selectTemplate(int row) {
    if (row < 0 || row >= templates_.size()) return;
    name_->setText(u" "_qs + templates_[row].PrintSM);
    // The label shows the full path in the report folder, whereas pickFile puts only the bare file
    // name there.
    file_->setText(TemplatePath(reportDir_, templates_[row].PrintName));
}

void TemplateRegistryDialog::pickFile() {
    const QString chosen = chooseFile(this, reportDir_);
    // A cancelled choice clears the path label, so a following add gets an empty file.
    if (chosen.isEmpty()) {
        file_->clear();
        return;
    }
    // The registry keeps a file name only; a template chosen elsewhere is copied into the report folder.
    const QFileInfo info(chosen);
    const QString inReportDir = TemplatePath(reportDir_, info.fileName());
    // The copy happens only when the chosen file is not already the report-folder file and no file
    // of that name is there; an existing file of the same name is kept, not overwritten.
    if (QFileInfo(inReportDir) != info && !QFileInfo::exists(inReportDir)) {
        (void)FileWriter::makeFolder(reportDir_);  // told by the copy below when missing
        QFile source(chosen);
        // A source file that cannot be opened gives a refused outcome carrying the open error's
        // text.
        const Outcome copied = source.open(QIODevice::ReadOnly)
                                   ? FileWriter::write(inReportDir, source.readAll())
                                   : Outcome::refused(source.errorString());
        // A failed copy only warns; the label still receives the file name below.
        if (!copied)
            ShowMessage(this, NoticeIcon::Warning,
                        tr("无法把报表复制到报表文件夹：%1").arg(reportDir_) + u'\n' + copied.text());
    }
    // Only the bare file name goes in the label, and that is the value addTemplate registers.
    file_->setText(info.fileName());
    // On a server the chosen (edited) template becomes the one every PC of the shop prints through.
    if (!SharesTemplates(db_)) return;
    // The chosen file's own path is shared, not the copy in the report folder.
    if (const Outcome shared = ShareTemplateFile(db_, chosen); !shared)
        ShowMessage(this, NoticeIcon::Warning, shared.text());
    else
        ShowMessage(this, NoticeIcon::Information,
                    tr("报表模板已存入数据库，各台电脑都按它打印：%1").arg(info.fileName()));
}

void TemplateRegistryDialog::addTemplate() {
    // With no kind selected the add does nothing.
    if (kind_.isEmpty()) return;
    const AddTemplateOutcome outcome = AddTemplate(db_, kind_, name_->text(), file_->text());
    // Any outcome that has a message is shown and ends here, so the list reloads only for Added
    // with no message.
    if (const QString message = AddTemplateMessage(outcome); !message.isEmpty()) {
        ShowMessage(this, NoticeIcon::Information, message);
        return;
    }
    if (outcome == AddTemplateOutcome::Added) reloadTemplates();
}

void TemplateRegistryDialog::deleteTemplate() {
    const int row = templateList_->currentRow();
    // Unlike makeDefault, a missing selection is reported to the operator.
    if (row < 0 || row >= templates_.size()) {
        ShowMessage(this, NoticeIcon::Information, tr("请选择报表"));
        return;
    }
    // The template is deleted by the XH of the selected row, within the current kind.
    DeleteTemplate(db_, kind_, templates_[row].XH);
    name_->clear();
    file_->clear();
    reloadTemplates();
}

void TemplateRegistryDialog::makeDefault() {
    const int row = templateList_->currentRow();
    // No selected template: nothing happens, and nothing is shown.
    if (row < 0 || row >= templates_.size()) return;
    // Gets the whole list, the selected row and the edited name text.
    MakeDefaultTemplate(db_, kind_, templates_, row, name_->text());
    reloadTemplates();
}

}  // namespace jinlv
