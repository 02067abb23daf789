/*
 * Edits a report's title, subtitle and the page settings held by PageSettingsControls, and can
 * open the system page set-up on the given printer. Callers fill the dialog with setPageSettings,
 * run exec, check confirmed(), and then read pageSettings(base). That call hands base to the
 * controls' read and then overwrites the title and subtitle from the two line edits.
 */
#include "output/ui/PrintSetupDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/ui/PageSettingsControls.h"
#include "shell/ui/PageSetup.h"

namespace jinlv {

PrintSetupDialog::PrintSetupDialog(QPrinter* printer, QWidget* parent) : QDialog(parent), printer_(printer) {
    setObjectName(u"FrmFzPrtSx"_qs);
    setWindowTitle(tr("打印设置"));
    title_ = new QLineEdit(this);
    title_->setObjectName(u"Text1"_qs);
    subtitle_ = new QLineEdit(this);
    subtitle_->setObjectName(u"Text2"_qs);
    controls_ = new PageSettingsControls(this);

    auto* pageButton = new QPushButton(tr("&S 打印设置"), this);
    pageButton->setObjectName(u"CmdPageSetup"_qs);
    auto* okButton = new QPushButton(tr("&O 确定"), this);
    okButton->setObjectName(u"CmdOK"_qs);
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("&C 取消"), this);
    cancelButton->setObjectName(u"CmdCancel"_qs);

    auto* texts = new QFormLayout;
    texts->addRow(tr("标题："), title_);
    texts->addRow(tr("表头："), subtitle_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pageButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addWidget(controls_);
    layout->addLayout(buttons);
    // The size is fixed at the laid-out size hint, so the operator cannot resize the dialog.
    setFixedSize(sizeHint());

    // Page set-up works on printer_ only. Nothing it changes reaches pageSettings, which reads
    // just the controls and the two line edits.
    connect(pageButton, &QPushButton::clicked, this, [this] { ShowPageSetup(printer_, this); });
    connect(okButton, &QPushButton::clicked, this, [this] {
        confirmed_ = true;
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        // Closing with Escape or the title bar runs neither lambda, so confirmed_ keeps its last
        // value, which is false on a fresh dialog.
        confirmed_ = false;
        reject();
    });
}

void PrintSetupDialog::setPageSettings(const PageSettings& s) {
    controls_->fill(s);
    title_->setText(s.title);
    subtitle_->setText(s.subtitle);
}

PageSettings PrintSetupDialog::pageSettings(const PageSettings& base) const {
    PageSettings s = controls_->read(base);
    s.title = title_->text();
    s.subtitle = subtitle_->text();
    return s;
}

}  // namespace jinlv
