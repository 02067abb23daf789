/*
 * Edits the line defaults of one document kind. They are loaded with LoadDocumentParameters at
 * construction and shown in a price-level combo, tax-rate and discount boxes and a tax-included
 * radio pair; on OK an edited copy is written back with SaveDocumentParameters. A warehouse combo
 * is filled and loaded too but kept hidden, so the stored warehouse is written back as loaded
 * unless it no longer names a listed warehouse. saved_ records whether OK or Cancel closed the
 * dialog.
 */
#include "settings/ui/DocumentParametersDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace jinlv {

DocumentParametersDialog::DocumentParametersDialog(Database& db, const QString& kind, QWidget* parent)
    : QDialog(parent), db_(db), kind_(kind), parameters_(LoadDocumentParameters(db, kind)) {
    setObjectName(u"FrmFzConCs"_qs);
    setWindowTitle(tr("单据参数设置"));
    priceLevel_ = new QComboBox(this);
    priceLevel_->setObjectName(u"Combo2"_qs);
    priceLevel_->addItems(PriceLevelChoices());
    warehouse_ = new QComboBox(this);
    warehouse_->setObjectName(u"Combo1"_qs);
    // kNoDefault sits at index 0, so it is the fallback selection, and on save it maps back to an
    // empty warehouse.
    warehouse_->addItem(kNoDefault);
    warehouse_->addItems(WarehouseNames(db));
    taxRate_ = new QLineEdit(this);
    taxRate_->setObjectName(u"Text1"_qs);
    discount_ = new QLineEdit(this);
    discount_->setObjectName(u"Text2"_qs);
    taxIncluded_ = new QRadioButton(tr("含税"), this);
    taxIncluded_->setObjectName(u"Option1"_qs);
    taxExcluded_ = new QRadioButton(tr("不含税"), this);
    taxExcluded_->setObjectName(u"Option2"_qs);

    // On a non-editable combo, setCurrentText selects only an existing item; text that matches no
    // choice leaves the first item selected.
    priceLevel_->setCurrentText(ChoiceOfPriceLevel(parameters_.priceLevel));
    // findText returns -1 for an empty or unknown warehouse, and max clamps that to index 0, the
    // kNoDefault entry. Such a value is therefore saved back as an empty string.
    warehouse_->setCurrentIndex(std::max(warehouse_->findText(parameters_.warehouse), 0));
    taxRate_->setText(QString::number(parameters_.taxRate));
    discount_->setText(QString::number(parameters_.discount));
    (parameters_.taxIncluded ? taxIncluded_ : taxExcluded_)->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("货品单价："), this), 0, 0);
    grid->addWidget(priceLevel_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("税    率："), this), 1, 0);
    grid->addWidget(taxRate_, 1, 1);
    grid->addWidget(new QLabel(u"%"_qs, this), 1, 2);
    grid->addWidget(new QLabel(tr("折 扣 率："), this), 2, 0);
    grid->addWidget(discount_, 2, 1);
    grid->addWidget(new QLabel(u"%"_qs, this), 2, 2);
    grid->addWidget(new QLabel(tr("单价含税："), this), 3, 0);
    auto* taxChoice = new QHBoxLayout;
    taxChoice->addWidget(taxIncluded_);
    taxChoice->addWidget(taxExcluded_);
    grid->addLayout(taxChoice, 3, 1, 1, 2);
    auto* warehouseLabel = new QLabel(tr("货位名称："), this);
    grid->addWidget(warehouseLabel, 4, 0);
    grid->addWidget(warehouse_, 4, 1, 1, 2);
    // The label and combo are placed in the grid but hidden; the combo's value still goes through
    // save.
    warehouseLabel->hide();
    warehouse_->hide();

    auto* ok = new QPushButton(tr("&O 确定"), this);
    ok->setObjectName(u"Command1"_qs);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&C 取消"), this);
    cancel->setObjectName(u"Command2"_qs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &DocumentParametersDialog::save);
    // Cancel clears saved_ explicitly, so the caller does not reload its settings.
    connect(cancel, &QPushButton::clicked, this, [this] {
        saved_ = false;
        reject();
    });
}

void DocumentParametersDialog::save() {
    saved_ = true;
    // The copy starts from the loaded parameters, so any DocumentParameters fields this dialog
    // does not show are written back unchanged.
    DocumentParameters p = parameters_;
    p.priceLevel = PriceLevelOfChoice(priceLevel_->currentText());
    p.taxRate = NumberInBox(taxRate_->text());
    p.discount = NumberInBox(discount_->text());
    p.taxIncluded = taxIncluded_->isChecked();
    // The kNoDefault entry is stored as an empty string rather than as its display text.
    p.warehouse = warehouse_->currentText() == kNoDefault ? QString() : warehouse_->currentText();
    SaveDocumentParameters(db_, kind_, p);
    // Closes only after SaveDocumentParameters returned; if it throws, the dialog stays open.
    accept();
}

}  // namespace jinlv
