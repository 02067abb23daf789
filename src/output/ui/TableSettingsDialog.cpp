/*
 * Builds a fixed-size dialog that pairs the page settings controls with a read-only sample line,
 * whose font the caller reads back with sampleFont. The caller loads settings with
 * setPageSettings, runs the dialog, then checks confirmed() before reading pageSettings and
 * sampleFont. The font button goes through the replaceable chooseFont member, so the sample font
 * changes only when that chooser returns a font.
 */
#include "output/ui/TableSettingsDialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/ReportTable.h"
#include "output/ui/PageSettingsControls.h"

namespace jinlv {

TableSettingsDialog::TableSettingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(u"FrmfzPrint"_qs);
    setWindowTitle(tr("表格设置"));
    controls_ = new PageSettingsControls(this);
    sample_ = new QLineEdit(tr("锦履报表 AaBbCc 123"), this);
    sample_->setObjectName(u"TextFont"_qs);
    sample_->setReadOnly(true);
    sample_->setFont(ReportTable::DefaultFont());
    auto* rowNumbers = new QCheckBox(tr("行号"), this);
    rowNumbers->setObjectName(u"Check1"_qs);

    auto* fontButton = new QPushButton(tr("&Z 字体设置"), this);
    fontButton->setObjectName(u"CmdFont"_qs);
    auto* cancelButton = new QPushButton(tr("&C 取消"), this);
    cancelButton->setObjectName(u"CmdCancel"_qs);
    auto* okButton = new QPushButton(tr("&O 确定"), this);
    okButton->setObjectName(u"CmdOK"_qs);
    okButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rowNumbers);
    buttons->addStretch();
    buttons->addWidget(fontButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(controls_);
    layout->addWidget(sample_);
    layout->addLayout(buttons);
    // The size is fixed only after every widget is in the layout, so the hint covers the finished
    // layout.
    setFixedSize(sizeHint());

    // Default chooser: a cancelled system dialog gives nullopt, which leaves the sample font
    // untouched in pickFont.
    chooseFont = [](const QFont& current, QWidget* parent) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, parent, tr("字体"));
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    connect(fontButton, &QPushButton::clicked, this, &TableSettingsDialog::pickFont);
    connect(okButton, &QPushButton::clicked, this, [this] {
        // The flag is set before accept(), so it already holds when exec() returns to the caller.
        confirmed_ = true;
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        confirmed_ = false;
        reject();
    });
}

void TableSettingsDialog::setPageSettings(const PageSettings& settings) {
    // Clears an earlier confirmation so that a reused dialog reports only its latest use.
    confirmed_ = false;
    controls_->fill(settings);
}

PageSettings TableSettingsDialog::pageSettings(const PageSettings& base) const {
    // The controls' values are read over the given base settings.
    return controls_->read(base);
}

QFont TableSettingsDialog::sampleFont() const {
    return sample_->font();
}

void TableSettingsDialog::pickFont() {
    // A returned font with an empty family is ignored just like a cancelled choice.
    if (const auto font = chooseFont(sample_->font(), this); font && !font->family().isEmpty())
        sample_->setFont(*font);
}

}  // namespace jinlv
