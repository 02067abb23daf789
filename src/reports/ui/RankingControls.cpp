/*
 * Builds the ranking window's strip of choices and maps it to and from a ReportRequest: show()
 * copies a request into the widgets, and applied() copies the widgets back into a request. Every
 * user change goes through the shared announce lambda and emits changed() once. The showing_ flag
 * mutes that signal while show() sets the widgets, so filling the controls from a request never
 * starts a rerank.
 */
#include "reports/ui/RankingControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "reports/RankingReport.h"

namespace jinlv {

RankingControls::RankingControls(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    auto* label = new QLabel(tr("查询方式："));
    label->setObjectName(u"Label1"_qs);
    mode_ = new QComboBox;
    mode_->setObjectName(u"Combo1"_qs);
    // The items follow RankingModes() order; show() finds the request's mode with indexOf on the
    // same list, and applied() hands back currentText().
    mode_->addItems(RankingModes());
    total_ = new QCheckBox(tr("合计"));
    total_->setObjectName(u"Check1"_qs);
    total_->setChecked(true);
    layout->addWidget(label);
    layout->addWidget(mode_);
    layout->addWidget(total_);
    // Direction ids are 0 for ascending and 1 for descending; applied() reads descending as
    // checkedId() == 1.
    direction_ = new QButtonGroup(this);
    const QStringList directions{tr("升序"), tr("降序")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(directions[i]);
        b->setObjectName(u"Option2(%1)"_qs.arg(i));
        direction_->addButton(b, i);
        layout->addWidget(b);
    }
    direction_->button(0)->setChecked(true);
    measure_ = new QButtonGroup(this);
    // Button ids run from zero and are cast straight to RankingMeasure, while the object names
    // count from one, so id 0 is named Option1(1).
    for (int i = 0; i < RankingMeasureTexts().size(); ++i) {
        auto* b = new QRadioButton(RankingMeasureTexts()[i]);
        b->setObjectName(u"Option1(%1)"_qs.arg(i + 1));
        measure_->addButton(b, i);
        layout->addWidget(b);
    }
    measure_->button(0)->setChecked(true);
    layout->addStretch();
    auto announce = [this] {
        if (!showing_) Q_EMIT changed();
    };
    connect(mode_, &QComboBox::currentIndexChanged, this, announce);
    connect(total_, &QCheckBox::toggled, this, announce);
    // idToggled fires for the button switching off as well as the one switching on; reacting only
    // to on gives one changed() per new choice.
    connect(direction_, &QButtonGroup::idToggled, this, [announce](int, bool on) {
        if (on) announce();
    });
    connect(measure_, &QButtonGroup::idToggled, this, [announce](int, bool on) {
        if (on) announce();
    });
}

void RankingControls::show(const ReportRequest& r) {
    showing_ = true;
    // A mode missing from the list gives indexOf -1, which falls back to the first mode.
    const int i = RankingModes().indexOf(r.mode);
    mode_->setCurrentIndex(i < 0 ? 0 : i);
    total_->setChecked(r.totalRow);
    direction_->button(r.descending ? 1 : 0)->setChecked(true);
    measure_->button(static_cast<int>(r.measure))->setChecked(true);
    showing_ = false;
}

// The request comes in by value; only mode, total row, direction and measure are overwritten, and
// every other field passes through unchanged.
ReportRequest RankingControls::applied(ReportRequest r) const {
    r.mode = mode_->currentText();
    r.totalRow = total_->isChecked();
    r.descending = direction_->checkedId() == 1;
    r.measure = static_cast<RankingMeasure>(measure_->checkedId());
    return r;
}

}  // namespace jinlv
