/*
 * A dialog that maintains the flat colour list: a list widget of stored colours, an entry box, and
 * add, delete and exit buttons. Clicking an item copies its text into the entry box. Add and
 * delete both act on the entry text through ColourList. After a successful add or delete, the
 * whole list is reloaded from the database. Database errors are shown in a warning box.
 */
#include "masterdata/ui/ColourScreen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "masterdata/ColourList.h"
#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"
#include "store/Session.h"

namespace jinlv {

ColourScreen::ColourScreen(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(u"FrmJcxxYs"_qs);
    setWindowTitle(tr("颜色分组"));
    auto* frame = new QGroupBox(tr("颜色"), this);
    list_ = new QListWidget(frame);
    list_->setObjectName(u"List3"_qs);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(list_);
    colour_ = new QLineEdit(this);
    colour_->setObjectName(u"Text3"_qs);
    add_ = new QPushButton(tr("添加 &A"), this);
    add_->setObjectName(u"Command5"_qs);
    remove_ = new QPushButton(tr("删除 &D"), this);
    remove_->setObjectName(u"Command6"_qs);
    exit_ = new QPushButton(tr("退出 &Q"), this);
    exit_->setObjectName(u"Command7"_qs);
    auto* side = new QVBoxLayout;
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(tr("颜色："), this));
    entry->addWidget(colour_);
    side->addLayout(entry);
    side->addWidget(add_);
    side->addWidget(remove_);
    side->addStretch();
    side->addWidget(exit_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(side);

    // Delete acts on the entry box's text, which comes from this click or from typing.
    connect(list_, &QListWidget::itemClicked, colour_,
            [this](QListWidgetItem* item) { colour_->setText(item->text()); });
    connect(add_, &QPushButton::clicked, this, &ColourScreen::addColour);
    connect(remove_, &QPushButton::clicked, this, &ColourScreen::removeColour);
    // Exit closes the dialog as rejected.
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    // The list is filled once on construction and again after each change.
    refresh();
}

void ColourScreen::refresh() {
    QStringList colours;
    try {
        colours = ColourList::Load(session_.db());
    } catch (const DbError& e) {
        // After a load error `colours` stays empty, so the list below is cleared and left empty.
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
    }
    list_->clear();
    list_->addItems(colours);
}

void ColourScreen::addColour() {
    try {
        // An existing colour shows a notice and skips the reload.
        if (ColourList::Add(session_.db(), colour_->text()) == ColourList::AddResult::AlreadyExists) {
            ShowMessage(this, NoticeIcon::Information, tr("颜色已存在"));
            return;
        }
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
        return;
    }
    refresh();
}

void ColourScreen::removeColour() {
    const QString colour = colour_->text();
    // Nothing is removed when the entry is empty or the list shows no colours.
    if (colour.isEmpty() || list_->count() == 0) return;
    int next = -1;
    try {
        // Remove gives the row to select next; a negative value means none.
        next = ColourList::Remove(session_.db(), colour);
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
        return;
    }
    colour_->clear();
    refresh();
    // Selected only after refresh, since refresh clears the list and its current row.
    if (next >= 0) list_->setCurrentRow(next);
}

}  // namespace jinlv
