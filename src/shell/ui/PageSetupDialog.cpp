/*
 * Edits the paper size, orientation and margins of a QPageLayout. The constructor sets the
 * controls from the given layout. pageLayout() builds a new layout from the controls, with margins
 * in millimetres, so nothing changes until a caller asks for the result.
 */
#include "shell/ui/PageSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace jinlv {

PageSetupDialog::PageSetupDialog(const QPageLayout& layout, QWidget* parent) : QDialog(parent) {
    setObjectName(u"PageSetupDialog"_qs);
    setWindowTitle(tr("页面设置"));
    paper_ = new QComboBox(this);
    paper_->setObjectName(u"cboPaper"_qs);
    for (QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5,
                                     QPageSize::Letter, QPageSize::Legal, QPageSize::Executive})
        paper_->addItem(QPageSize(id).name(), QVariant::fromValue(int(id)));
    // Sizes are matched by id; a layout whose size is none of the seven listed gets an extra entry
    // marked Custom.
    const int current = paper_->findData(int(layout.pageSize().id()));
    if (current >= 0) {
        paper_->setCurrentIndex(current);
    } else {
        // A size of its own stays selectable as it is.
        paper_->addItem(layout.pageSize().name(), QVariant::fromValue(int(QPageSize::Custom)));
        paper_->setCurrentIndex(paper_->count() - 1);
    }
    // The starting size is always stored; pageLayout reads it only for the Custom entry, so an
    // unlisted size comes back unchanged.
    paper_->setProperty("customSize", QVariant::fromValue(layout.pageSize()));

    portrait_ = new QRadioButton(tr("纵向"), this);
    portrait_->setObjectName(u"optPortrait"_qs);
    landscape_ = new QRadioButton(tr("横向"), this);
    landscape_->setObjectName(u"optLandscape"_qs);
    (layout.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    auto* orientation = new QGroupBox(tr("方向"), this);
    auto* orientationLayout = new QHBoxLayout(orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);

    // Margins are read in millimetres, the unit pageLayout writes them back in.
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const qreal values[4] = {m.left(), m.top(), m.right(), m.bottom()};
    const QString names[4] = {tr("左"), tr("上"), tr("右"), tr("下")};
    auto* marginBox = new QGroupBox(tr("页边距(毫米)"), this);
    auto* marginLayout = new QFormLayout(marginBox);
    for (int i = 0; i < 4; ++i) {
        margins_[i] = new QDoubleSpinBox(this);
        // Boxes 0 to 3 hold left, top, right and bottom, the order the QMarginsF constructor in
        // pageLayout takes them.
        margins_[i]->setObjectName(u"txtMargin%1"_qs.arg(i));
        // From 0 to 100 mm with one decimal; a larger starting margin such as 120 shows as 100.0
        // and comes back as 100.
        margins_[i]->setRange(0, 100);
        margins_[i]->setDecimals(1);
        margins_[i]->setValue(values[i]);
        marginLayout->addRow(names[i] + tr("："), margins_[i]);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("纸张："), paper_);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(orientation);
    main->addWidget(marginBox);
    main->addWidget(buttons);
}

QPageLayout PageSetupDialog::pageLayout() const {
    // The selected item's data gives the size, such as the A4 entry yielding QPageSize(A4).
    const auto id = QPageSize::PageSizeId(paper_->currentData().toInt());
    const QPageSize size =
        id == QPageSize::Custom ? paper_->property("customSize").value<QPageSize>() : QPageSize(id);
    const QMarginsF margins(margins_[0]->value(), margins_[1]->value(), margins_[2]->value(),
                            margins_[3]->value());
    // Landscape only when that button is checked; otherwise Portrait.
    return QPageLayout(size, landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter);
}

}  // namespace jinlv
