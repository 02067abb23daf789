/*
 * Builds the frame shared by record screens: banner, a body for the subclass's controls, a
 * position label and a RecordNavigatorBar, stacked vertically. The constructor copies the setup
 * into the navigator's query parts and binds the bar's events to virtual handlers. loadScreen then
 * applies the operator's rights for the setup's function, opens the navigator and sets the banner
 * text.
 */
#include "docframe/ui/RecordScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "output/ui/RecordPositionLabel.h"
#include "output/ui/TemplatePrinting.h"
#include "security/Rights.h"
#include "store/Session.h"

namespace jinlv {

RecordScreen::RecordScreen(Session& session, RecordScreenSetup setup, QWidget* parent)
    : QWidget(parent), session_(session), setup_(std::move(setup)) {
    banner_ = new QLabel(this);
    banner_->setObjectName(u"UCGraphview1"_qs);
    QFont bannerFont = banner_->font();
    bannerFont.setPointSize(16);
    bannerFont.setBold(true);
    banner_->setFont(bannerFont);
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setMinimumHeight(40);
    body_ = new QWidget(this);
    body_->setObjectName(u"Body"_qs);
    position_ = new RecordPositionLabel(this);
    position_->setObjectName(u"UcShowPage1"_qs);
    bar_ = new RecordNavigatorBar(session.db(), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner_);
    layout->addWidget(body_, 1);
    layout->addWidget(position_, 0, Qt::AlignRight);
    layout->addWidget(bar_);
    // A fixed size constraint holds the window at its layout's size hint.
    if (setup_.fixedSize) layout->setSizeConstraint(QLayout::SetFixedSize);

    RecordNavigator& nav = bar_->navigator();
    nav.Str_SelectFrom = setup_.selectFrom;
    nav.setStr_Where(WhereClause());
    nav.Str_Order = setup_.order;
    nav.setNumberingKind(setup_.numberingKind);
    nav.Str_Cxmc = setup_.queryTitle;
    nav.setTable(setup_.table, setup_.numberColumn);

    // The handlers are virtual and run only after the screen is built.
    NavigatorEvents& e = bar_->events();
    e.ShowFields = [this] { showFields(); };
    e.SHOWBANK = [this] { showBlank(); };
    e.FsEdit = [this] { setEditable(true); };
    e.FsCx = [this] { setEditable(false); };
    e.SaveFields = [this] { saveNew(); };
    e.UpdateEdit = [this] { saveEdit(); };
    e.Printfrm = [this] { printCurrent(); };
    nav.confirmDelete = [this] { return confirmDelete(); };
}

void RecordScreen::loadScreen() {
    // Rights are read for the logged-in operator and handed to the navigator before the bar opens
    // its records.
    const Rights rights(session_.db(), session_.context.OperatorName, setup_.rightsFunction);
    navigator().setRights(rights);
    bar_->C_IniConFrm();
    // The banner is set whether or not opening succeeded, since C_IniConFrm's result is ignored.
    banner_->setText(setup_.banner);
}

void RecordScreen::showPosition(bool adding) {
    // Example: on record 3 of 10 while adding, the label shows 4 of 11.
    const int step = adding ? 1 : 0;
    position_->setUPageCur(navigator().UCPageCur() + step);
    position_->setUPageSum(navigator().UCPageSum() + step);
}

QString RecordScreen::currentNumber() const {
    return navigator().C_RS().current().text(setup_.numberColumn);
}

void RecordScreen::printCurrent() {
    PrintThroughTemplate(this, session_, setup_.printKind, currentNumber());
}

}  // namespace jinlv
