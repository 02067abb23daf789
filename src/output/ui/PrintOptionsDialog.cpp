/*
 * Lists the templates registered for one document kind and lets the operator choose print or
 * preview. A change of row becomes a template path at once, and confirming combines that path with
 * the radio buttons into mode_. Callers read printMode() and templatePath() after exec, and the
 * mode stays Nothing on cancel or when no path was set.
 */
#include "output/ui/PrintOptionsDialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/TemplatePath.h"

namespace jinlv {

PrintOptionsDialog::PrintOptionsDialog(const Database& db, const QString& reportDir, const QString& kind,
                                       QWidget* parent)
    : QDialog(parent), reportDir_(reportDir), templates_(ListTemplates(db, kind)) {
    setObjectName(u"FrmFzPrtXz"_qs);
    setWindowTitle(tr("打印选项"));
    list_ = new QListWidget(this);
    list_->setObjectName(u"List1"_qs);
    // List rows follow the order of templates_, so choose can use a row index from the list
    // directly as an index into templates_.
    for (const TemplateEntry& t : templates_) list_->addItem(t.PrintSM);
    print_ = new QRadioButton(tr("打印"), this);
    print_->setObjectName(u"Option1"_qs);
    print_->setChecked(true);
    preview_ = new QRadioButton(tr("预览"), this);
    preview_->setObjectName(u"Option2"_qs);
    auto* ok = new QPushButton(tr("确定(&O)"), this);
    ok->setObjectName(u"Command1"_qs);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("取消(&C)"), this);
    cancel->setObjectName(u"Command2"_qs);

    auto* side = new QVBoxLayout;
    side->addWidget(print_);
    side->addWidget(preview_);
    side->addStretch();
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(side);
    setFixedSize(420, 240);

    connect(list_, &QListWidget::currentRowChanged, this, &PrintOptionsDialog::choose);
    connect(list_, &QListWidget::itemDoubleClicked, this, &PrintOptionsDialog::confirm);
    connect(ok, &QPushButton::clicked, this, &PrintOptionsDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] {
        mode_ = Nothing;
        reject();
    });
    // Selecting row 0 fires currentRowChanged, which fills templatePath_ so that an immediate OK
    // works. With no templates the path stays empty and OK rejects.
    if (!templates_.isEmpty()) list_->setCurrentRow(0);
}

void PrintOptionsDialog::choose(int row) {
    // Row -1, which comes when the selection is cleared, and any out-of-range row leave the
    // previous path in place.
    if (row >= 0 && row < templates_.size())
        templatePath_ = TemplatePath(reportDir_, templates_[row].PrintName);
}

void PrintOptionsDialog::confirm() {
    // An empty path gives Nothing and a reject even when a radio button is checked.
    mode_ = templatePath_.isEmpty() ? Nothing : (preview_->isChecked() ? Preview : Print);
    if (mode_ == Nothing)
        reject();
    else
        accept();
}

}  // namespace jinlv
