/*
 * Holds what the money and goods document screens share on top of RecordScreen. Toolbar clicks go
 * through the virtual command(), which switches lists, approves, un-approves or closes. showList
 * applies the list's filter, locks editing for the approved list and records which list is open,
 * so that the reload after an approval reopens the same list. The partner accessors dispatch on
 * the picker type that addPartnerPicker created.
 */
#include "documents/ui/DocumentScreen.h"

#include <QBoxLayout>
#include <QLabel>

#include "documents/EnteredDocumentGuard.h"
#include "documents/ui/DocumentListToolBar.h"
#include "documents/ui/DocumentScreenSupport.h"
#include "masterdata/ui/CustomerPicker.h"
#include "masterdata/ui/SupplierPicker.h"
#include "store/Session.h"

namespace jinlv {

DocumentScreen::DocumentScreen(Session& session, const RecordScreenSetup& setup, DocumentListing listing,
                               bool withGridSettings, QWidget* parent)
    : RecordScreen(session, setup, parent),
      listing_(std::move(listing)),
      toolBar_(new DocumentListToolBar(withGridSettings, body())) {
    // Routed through the virtual command() so a screen's override sees every key first.
    connect(toolBar_, &DocumentListToolBar::command, this, [this](const QString& key) { command(key); });
    // A document approved on another PC is neither changed nor deleted here; it is shown in the approved
    // list.
    GuardEnteredDocuments(navigator().C_RS(), listing_.kind);
    // The list is switched before the record is shown, because the approved document is reachable
    // only under the approved filter.
    navigator().approvedElsewhere = [this](const QVariant& key) {
        showList(true);
        navigator().showRecord(key);
    };
}

// Each key is compared on its own; an unknown key does nothing here.
void DocumentScreen::command(const QString& key) {
    if (key == u"WHDJ"_qs) showList(false);
    if (key == u"YHDJ"_qs) showList(true);
    if (key == u"SH"_qs) approveCurrent();
    if (key == u"TD"_qs) unapproveCurrent();
    if (key == u"Exit"_qs) CloseScreen(this);
}

// The flag is set first so that approve() reloads this same list; C_IniConFrm runs last, after the
// filter and the read-only state are in place.
void DocumentScreen::showList(bool approved) {
    approvedList_ = approved;
    navigator().setStr_Where(approved ? listing_.approvedWhere : listing_.unapprovedWhere);
    navigator().C_NOEDIT(approved);
    toolBar_->showList(approved);
    bar()->C_IniConFrm();
}

void DocumentScreen::approveCurrent() {
    approve(true);
}

void DocumentScreen::unapproveCurrent() {
    approve(false);
}

// After success the current list is shown again, so a document approved from the unapproved list
// drops out of it.
void DocumentScreen::approve(bool approve) {
    ApproveFromScreen(session(), listing_.kind, listing_.rightsFunction, navigator(), approve,
                      [this] { showList(approvedList_); });
}

void DocumentScreen::addPartnerPicker(bool customer, const std::function<void()>& chosen) {
    Database& db = session().db();
    if (customer) {
        auto* p = new CustomerPicker(db, body());
        p->setObjectName(u"UC_KH1"_qs);
        connect(p, &CustomerPicker::ShowKH, this, chosen);
        partner_ = p;
    } else {
        auto* p = new SupplierPicker(db, body());
        p->setObjectName(u"UC_KS1"_qs);
        connect(p, &SupplierPicker::ShowKS, this, chosen);
        partner_ = p;
    }
}

// Any picker that is not a CustomerPicker is cast to SupplierPicker, so addPartnerPicker must have
// run before this and the two setters below.
QString DocumentScreen::partnerCode() const {
    if (auto* c = qobject_cast<CustomerPicker*>(partner_)) return c->UCKH();
    return static_cast<SupplierPicker*>(partner_)->UCKS();
}

void DocumentScreen::setPartnerCode(const QString& code) {
    if (auto* c = qobject_cast<CustomerPicker*>(partner_))
        c->setUCKH(code);
    else
        static_cast<SupplierPicker*>(partner_)->setUCKS(code);
}

void DocumentScreen::setPartnerLocked(bool locked) {
    if (auto* c = qobject_cast<CustomerPicker*>(partner_))
        c->setUClook(locked);
    else
        static_cast<SupplierPicker*>(partner_)->setUClook(locked);
}

// The toolbar stretches over the free width and the number sits at the right; number_ only exists
// after this call, which showNumber needs.
void DocumentScreen::addToolBarRow(QBoxLayout* layout) {
    auto* top = new QHBoxLayout;
    top->addWidget(toolBar_, 1);
    number_ = NewBannerNumber(body());
    top->addWidget(number_);
    layout->addLayout(top);
}

void DocumentScreen::showNumber(const QString& number) {
    number_->setText(tr("№:") + number);
}

}  // namespace jinlv
