/*
 * Lists the numbering kinds from LoadNumberingKinds and shows the chosen kind's prefix, start and
 * current value in a group box. The boxes stay read-only until its button switches to edit mode.
 * The same button, then captioned for saving, passes the three texts to SaveNumberingKind; a
 * non-empty refusal keeps editing open, otherwise the list is reloaded. Re-initialising and
 * applying the system values act on the database, then reload at the first kind. current_ holds
 * the shown kind's index and editing_ the box state, and each reload leaves edit mode.
 */
#include "settings/ui/NumberingScreen.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/ui/MessageBoxes.h"
#include "store/Session.h"

namespace jinlv {

namespace {
QLineEdit* box(const QString& name, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}
QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
}  // namespace

NumberingScreen::NumberingScreen(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(u"FrmFz_DJBH"_qs);
    setWindowTitle(tr("单据编号设定"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(u"TreeView1"_qs);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    frame_ = new QGroupBox(this);
    frame_->setObjectName(u"Frame1"_qs);
    prefix_ = box(u"Text1"_qs, frame_);
    start_ = box(u"Text2"_qs, frame_);
    counter_ = box(u"Text3"_qs, frame_);
    setButton_ = button(u"Command1"_qs, tr("设置"), frame_);
    systemPrefix_ = box(u"Text4"_qs, this);
    systemNumber_ = box(u"Text5"_qs, this);
    auto* useSystem = button(u"Command4"_qs, tr("启用系统值"), this);
    auto* reinit = button(u"Command3"_qs, tr("重新初始化"), this);
    auto* quit = button(u"Command2"_qs, tr("退出"), this);

    auto* frameLayout = new QFormLayout(frame_);
    frameLayout->addRow(tr("  前缀："), prefix_);
    frameLayout->addRow(tr("起始值："), start_);
    frameLayout->addRow(tr("当前值："), counter_);
    frameLayout->addRow(QString(), setButton_);
    auto* systemLayout = new QFormLayout;
    systemLayout->addRow(tr("系统前缀："), systemPrefix_);
    systemLayout->addRow(tr("系统单号："), systemNumber_);
    auto* right = new QVBoxLayout;
    right->addWidget(frame_);
    right->addLayout(systemLayout);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(list_, 1);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(useSystem);
    buttons->addWidget(reinit);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    setFixedSize(520, 340);

    // The system prefix box is filled once from the session's held rows; later reloads do not
    // refresh it.
    systemPrefix_->setText(SystemNumberingPrefix(session_.systemRows));
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showKind(item ? list_->indexOfTopLevelItem(item) : -1); });
    connect(setButton_, &QPushButton::clicked, this, &NumberingScreen::setOrSave);
    connect(reinit, &QPushButton::clicked, this, &NumberingScreen::reinitialise);
    connect(useSystem, &QPushButton::clicked, this, &NumberingScreen::applySystemValues);
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);
    // Starts at the first kind.
    reload(0);
}

void NumberingScreen::reload(int select) {
    // kinds_ and the list items are rebuilt together, so list position i maps to kinds_[i].
    kinds_ = LoadNumberingKinds(session_.db());
    {
        // Signals are blocked so that clear() and the additions do not call showKind with a stale
        // index partway through.
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (const NumberingKind& k : kinds_)
            list_->addTopLevelItem(new QTreeWidgetItem(QStringList{k.BHMC}));
    }
    // setCurrentItem emits currentItemChanged once the blocker is gone, so showKind may run twice
    // with the same index. The explicit call below also covers an index that has no item.
    if (select >= 0 && select < kinds_.size()) list_->setCurrentItem(list_->topLevelItem(select));
    showKind(select);
}

void NumberingScreen::showKind(int index) {
    current_ = index;
    // For an out-of-range index, the boxes and title keep the previous kind's values.
    if (index >= 0 && index < kinds_.size()) {
        const NumberingBoxes b = BoxesOfKind(kinds_[index]);
        prefix_->setText(b.prefix);
        start_->setText(b.start);
        counter_->setText(b.current);
        // The title numbers kinds from 1: index 2 named "A" shows "3. A".
        frame_->setTitle(QString::number(index + 1) + u". "_qs + kinds_[index].BHMC);
    }
    setEditing(false);
}

void NumberingScreen::setEditing(bool editing) {
    editing_ = editing;
    for (QLineEdit* b : {prefix_, start_, counter_}) b->setReadOnly(!editing);
    setButton_->setText(editing ? tr("保存") : tr("设置"));
}

void NumberingScreen::setOrSave() {
    if (!editing_) {
        // The first press only unlocks the boxes, and only when current_ is not negative.
        setEditing(current_ >= 0);
        return;
    }
    // The kind is addressed by its QZ field. The texts go in box order: prefix, start, current
    // value.
    const QString refusal = SaveNumberingKind(session_.db(), kinds_[current_].QZ,
                                              {prefix_->text(), start_->text(), counter_->text()});
    if (!refusal.isEmpty()) {
        ShowMessage(this, NoticeIcon::Information, refusal);
        // Edit mode stays on, with focus on the current-value box, so the entry can be corrected
        // and saved again.
        counter_->setFocus();
        return;
    }
    // Reloading re-reads every kind, re-selects the same index and leaves edit mode.
    reload(current_);
}

void NumberingScreen::reinitialise() {
    ReinitialiseNumbering(session_.db());
    // Numbering is reset as a whole, so the selection returns to the first kind.
    reload(0);
}

void NumberingScreen::applySystemValues() {
    ApplySystemNumbering(session_.db(), session_.systemRows, systemPrefix_->text(), systemNumber_->text());
    reload(0);
}

}  // namespace jinlv
