/*
 * Builds a small form that asks for a quantity and one size run, listed by name in the order
 * given. The caller reads quantity() and runName() after the dialog is accepted.
 */
#include "docframe/ui/SizeRunDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace jinlv {

SizeRunDialog::SizeRunDialog(const QVector<SizeRun>& runs, QWidget* parent)
    : QDialog(parent), quantity_(new QSpinBox(this)), runs_(new QComboBox(this)) {
    setObjectName(u"frmSizeRun"_qs);
    setWindowTitle(tr("尺码配比"));
    quantity_->setObjectName(u"Text1"_qs);
    runs_->setObjectName(u"Combo1"_qs);
    // The range starts at 1, so an accepted dialog never returns a zero or negative quantity.
    quantity_->setRange(1, 999999);
    // Only names are listed, so a caller must find the run by the text runName() returns; with an
    // empty list that text is empty.
    for (const SizeRun& run : runs) runs_->addItem(run.name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout(this);
    form->addRow(tr("数量"), quantity_);
    form->addRow(tr("配比"), runs_);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int SizeRunDialog::quantity() const {
    return quantity_->value();
}

QString SizeRunDialog::runName() const {
    return runs_->currentText();
}

}  // namespace jinlv
