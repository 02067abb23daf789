/*
 * Builds the style and margin group boxes shared by the print dialogs and converts between them
 * and PageSettings. fill writes a settings value into the radio buttons and four margin boxes, and
 * read builds a settings value back from them on top of a base. The constructor fills in
 * PageSettings' defaults, so the controls always show valid values before any caller's fill.
 */
#include "output/ui/PageSettingsControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace jinlv {

namespace {
// Each margin box is created in the given frame, narrowed to 60 pixels, and given an object name.
QLineEdit* marginBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaximumWidth(60);
    return box;
}
}  // namespace

PageSettingsControls::PageSettingsControls(QWidget* parent) : QWidget(parent) {
    auto* styleFrame = new QGroupBox(tr("报表样式"), this);
    styleFrame->setObjectName(u"FrameStyle"_qs);
    // Both radio buttons share styleFrame as their parent, so checking one unchecks the other.
    tableStyle_ = new QRadioButton(tr("表格"), styleFrame);
    tableStyle_->setObjectName(u"Option1"_qs);
    listStyle_ = new QRadioButton(tr("简报"), styleFrame);
    listStyle_->setObjectName(u"Option2"_qs);
    tableStyle_->setChecked(true);
    auto* styleLayout = new QVBoxLayout(styleFrame);
    styleLayout->addWidget(tableStyle_);
    styleLayout->addWidget(listStyle_);

    auto* marginFrame = new QGroupBox(tr("页边距"), this);
    marginFrame->setObjectName(u"FrameMargins"_qs);
    top_ = marginBox(u"PageTop"_qs, marginFrame);
    bottom_ = marginBox(u"PageBottom"_qs, marginFrame);
    left_ = marginBox(u"PageLeft"_qs, marginFrame);
    right_ = marginBox(u"PageRight"_qs, marginFrame);
    auto* marginLayout = new QFormLayout(marginFrame);
    marginLayout->addRow(tr("上 ："), top_);
    marginLayout->addRow(tr("下 ："), bottom_);
    marginLayout->addRow(tr("左 ："), left_);
    marginLayout->addRow(tr("右 ："), right_);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(styleFrame);
    layout->addWidget(marginFrame);
    // Shows the default settings until a caller fills its own.
    fill(PageSettings{});
}

void PageSettingsControls::fill(const PageSettings& s) {
    (s.tableStyle ? tableStyle_ : listStyle_)->setChecked(true);
    top_->setText(QString::number(s.marginTop));
    bottom_->setText(QString::number(s.marginBottom));
    left_->setText(QString::number(s.marginLeft));
    right_->setText(QString::number(s.marginRight));
}

// `base` is taken by value, so any field these controls do not show is returned as the caller gave
// it; each margin's text is converted by MarginFromText.
PageSettings PageSettingsControls::read(PageSettings s) const {
    s.tableStyle = tableStyle_->isChecked();
    s.marginTop = MarginFromText(top_->text());
    s.marginBottom = MarginFromText(bottom_->text());
    s.marginLeft = MarginFromText(left_->text());
    s.marginRight = MarginFromText(right_->text());
    return s;
}

}  // namespace jinlv
