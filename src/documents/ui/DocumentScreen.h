#pragma once

#include <functional>

#include "docframe/ui/RecordScreen.h"
#include "documents/DocumentKind.h"

class QBoxLayout;
class QLabel;

namespace jinlv {

class CodePicker;
class DocumentListToolBar;

// The lists a document screen switches between and the approval it offers.
struct DocumentListing {
    DocumentKind kind;
    QString rightsFunction;  // whose approval right "审核" and "退单" ask for
    QString unapprovedWhere;
    QString approvedWhere;
};

// What the money and the goods document screens share: the list toolbar with the document number beside it,
// the customer or supplier picker, the switch between the unapproved (editable) and the approved
// (read-only) list, approval ("审核") and its undoing ("退单").
class DocumentScreen : public RecordScreen {
    Q_OBJECT
public:
    DocumentListToolBar* toolBar() const { return toolBar_; }

    // WHDJ / YHDJ: the unapproved or the approved list.
    virtual void showList(bool approved);
    // SH / TD.
    void approveCurrent();
    void unapproveCurrent();

protected:
    // The toolbar is the body's first control; `withGridSettings` adds the grid's column and tax settings.
    DocumentScreen(Session& session, const RecordScreenSetup& setup, DocumentListing listing,
                   bool withGridSettings, QWidget* parent);

    // The toolbar's commands; a screen with more commands answers them and passes the rest on.
    virtual void command(const QString& key);

    // The picker "UC_KH1" (customers) or "UC_KS1" (suppliers) in the body; `chosen` runs when it picked one.
    void addPartnerPicker(bool customer, const std::function<void()>& chosen);
    CodePicker* partner() const { return partner_; }
    QString partnerCode() const;
    void setPartnerCode(const QString& code);
    void setPartnerLocked(bool locked);

    // The toolbar with the document number on its right, as the first row of `layout`.
    void addToolBarRow(QBoxLayout* layout);
    void showNumber(const QString& number);

private:
    void approve(bool approve);

    DocumentListing listing_;
    bool approvedList_ = false;
    DocumentListToolBar* toolBar_;
    QLabel* number_ = nullptr;  // the number beside the banner
    CodePicker* partner_ = nullptr;
};

}  // namespace jinlv
