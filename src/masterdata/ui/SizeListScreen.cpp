/*
 * Edits the master size list as MasterSizeList::kSlots line edits laid out five to a row, each
 * beside a 1-based label. reload shows the stored names and disables the apply button; a user edit
 * in any box enables it; apply gathers every box's text in slot order, stores them through
 * MasterSizeList::Apply and reloads on success. The last box is the catch-all: always disabled,
 * and shown as "其它" whenever the stored list has no name for it.
 */
#include "masterdata/ui/SizeListScreen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "masterdata/MasterSizeList.h"
#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"
#include "store/Session.h"

namespace jinlv {

namespace {
// Boxes per grid row; each box takes two grid columns, label then edit.
constexpr int kColumns = 5;
const int kCatchAll = MasterSizeList::kSlots - 1;
}  // namespace

SizeListScreen::SizeListScreen(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(u"FrmJcxxLb"_qs);
    setWindowTitle(tr("商品类别"));
    auto* frame = new QGroupBox(tr("尺码"), this);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < MasterSizeList::kSlots; ++i) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(u"SPGG(%1)"_qs.arg(i));
        box->setFixedWidth(60);
        const int row = i / kColumns;
        // Box 7, for example, goes to row 1 with its label in column 4 and its edit in column 5.
        const int column = (i % kColumns) * 2;
        grid->addWidget(new QLabel(tr("尺码%1").arg(i + 1), frame), row, column);
        grid->addWidget(box, row, column + 1);
        boxes_.append(box);
    }
    boxes_[kCatchAll]->setEnabled(false);
    boxes_[kCatchAll]->setText(tr("其它"));
    apply_ = new QPushButton(tr("&A 应用"), this);
    apply_->setObjectName(u"Cmd(0)"_qs);
    exit_ = new QPushButton(tr("&C 退出"), this);
    exit_->setObjectName(u"Cmd(1)"_qs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply_);
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The stored names are shown before the edit signals are connected; reload's setText does not
    // emit textEdited in any case, so it never re-enables the button.
    reload();
    for (QLineEdit* box : boxes_)
        connect(box, &QLineEdit::textEdited, apply_, [this] { apply_->setEnabled(true); });
    connect(apply_, &QPushButton::clicked, this, &SizeListScreen::apply);
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
}

void SizeListScreen::reload() {
    QStringList names;
    try {
        names = MasterSizeList::Load(session_.db());
    } catch (const DbError& e) {
        // After a failed load the boxes are filled from an empty list: all empty but the
        // catch-all.
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
    }
    for (int i = 0; i < MasterSizeList::kSlots; ++i) {
        // value(i) gives an empty name for a slot the stored list lacks.
        QString name = names.value(i);
        // The catch-all keeps its design name while the list has no 25th slot (an apply stores 24).
        if (i == kCatchAll && name.isEmpty()) name = tr("其它");
        boxes_[i]->setText(name);
    }
    apply_->setEnabled(false);
}

void SizeListScreen::apply() {
    QStringList names;
    // Every box in slot order, the catch-all's text included.
    for (QLineEdit* box : boxes_) names << box->text();
    try {
        MasterSizeList::Apply(session_.db(), names);
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
        // On failure the typed names stay and the button stays enabled, since reload is skipped.
        return;
    }
    reload();
}

}  // namespace jinlv
