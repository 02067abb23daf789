/*
 * Builds a customer or supplier screen entirely from PartnerScreenSettings. Each box in
 * settings.boxes becomes a line edit, the remarks box or the district lookup, laid out in a grid
 * of nine rows per label and box column pair. Boxes are then read and written by object name
 * through boxText and setBoxText. showFields, showBlank and both save steps loop over the same box
 * list and map each box to its column. The settings are held by reference, so they must outlive
 * the screen.
 */
#include "masterdata/ui/PartnerScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "masterdata/ui/BoxRules.h"
#include "masterdata/ui/LookupCombo.h"
#include "store/Session.h"

namespace jinlv {

namespace {

MasterRecordSetup setupOf(const PartnerScreenSettings& s) {
    return {s.kind,       s.rightsFunction, s.selectFrom, s.order,        s.numberingKind,
            s.queryTitle, s.banner,         s.table,      s.numberColumn, s.printKind};
}

// Example: the box at index 10 lands on row 10 % 9 = 1, with its label in column 10 / 9 * 2 = 2
// and the box in column 3.
constexpr int kRowsPerColumn = 9;

}  // namespace

PartnerScreen::PartnerScreen(Session& session, const PartnerScreenSettings& settings, QWidget* parent)
    : MasterRecordScreen(session, setupOf(settings), parent), settings_(settings) {
    setObjectName(settings.formName);
    setWindowTitle(settings.caption);
    QWidget* b = body();
    auto* grid = new QGridLayout(b);
    grid->setContentsMargins(0, 0, 0, 0);
    int at = 0;
    for (const PartnerBox& box : settings.boxes) {
        QWidget* w = nullptr;
        switch (box.kind) {
            case PartnerBoxKind::Lookup: {
                district_ = new LookupCombo(b);
                // The district list reads column XZQM of FzXzqm and reloads it each time the combo
                // gets the focus.
                district_->ComBoRs = LookupList(session.db(), u"FzXzqm"_qs, u"XZQM"_qs);
                connect(district_, &LookupComboBase::ComBoGotFocus, district_,
                        [this] { district_->IniComBo(); });
                w = district_;
                break;
            }
            case PartnerBoxKind::Remarks:
                remarks_ = new QPlainTextEdit(b);
                remarks_->setMaximumHeight(60);
                remarks_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                w = remarks_;
                break;
            default: {
                auto* line = new QLineEdit(b);
                // A Text box with limit 0 is never cut. A TypedLimit box is cut while typing, and
                // a Postal box keeps only its leading number when left.
                if (box.kind == PartnerBoxKind::Text && box.limit > 0) BoxRules::CutOnLeave(line, box.limit);
                if (box.kind == PartnerBoxKind::TypedLimit) BoxRules::CutWhileTyping(line, box.limit);
                if (box.kind == PartnerBoxKind::Postal) BoxRules::PostalCodeOnLeave(line);
                lines_.insert(box.objectName, line);
                w = line;
            }
        }
        w->setObjectName(box.objectName);
        // The remarks box always sits on row 9 across three columns and does not advance at, so
        // later boxes keep their grid slots.
        if (box.kind == PartnerBoxKind::Remarks) {
            grid->addWidget(new QLabel(box.label, b), kRowsPerColumn, 0);
            grid->addWidget(w, kRowsPerColumn, 1, 1, 3);
            continue;
        }
        grid->addWidget(new QLabel(box.label, b), at % kRowsPerColumn, at / kRowsPerColumn * 2);
        grid->addWidget(w, at % kRowsPerColumn, at / kRowsPerColumn * 2 + 1);
        ++at;
    }
    // The settings must include a line box named Text1, because showBlank and saveNew read and
    // write the number through it.
    number_ = lines_.value(u"Text1"_qs);
}

// Looks in the line boxes first, then the remarks box, then the district combo; an unknown name
// gives an empty text.
QString PartnerScreen::boxText(const QString& objectName) const {
    if (QLineEdit* line = lines_.value(objectName)) return line->text();
    if (remarks_ && remarks_->objectName() == objectName) return remarks_->toPlainText();
    if (district_ && district_->objectName() == objectName) return district_->ComBoValue();
    return {};
}

void PartnerScreen::setBoxText(const QString& objectName, const QString& text) {
    if (QLineEdit* line = lines_.value(objectName))
        line->setText(text);
    else if (remarks_ && remarks_->objectName() == objectName)
        remarks_->setPlainText(text);
    else if (district_ && district_->objectName() == objectName)
        district_->setComBoValue(text);
}

QHash<QString, QString> PartnerScreen::texts() const {
    QHash<QString, QString> out;
    for (const PartnerBox& box : settings_.boxes) out.insert(box.objectName, boxText(box.objectName));
    return out;
}

void PartnerScreen::showFields() {
    const Row& r = navigator().C_RS().current();
    for (const PartnerBox& box : settings_.boxes) setBoxText(box.objectName, r.text(box.column));
    showPosition(false);
}

void PartnerScreen::showBlank() {
    for (const PartnerBox& box : settings_.boxes) setBoxText(box.objectName, QString());
    number_->setText(proposedNumber());
    showPosition(true);
    BoxRules::FocusFirstOpenBoxWhenAdding(body(), navigator());
}

void PartnerScreen::setEditable(bool on) {
    // Both remarks_ and district_ are used here, so the settings must include one Remarks box and
    // one Lookup box.
    for (QLineEdit* line : std::as_const(lines_)) line->setReadOnly(!on);
    remarks_->setReadOnly(!on);
    district_->PComBoEdit(on);
    if (on) BoxRules::FocusFirstOpenBox(body());
}

void PartnerScreen::saveNew() {
    const QString number = writeNewRecord(number_->text(), PartnerFieldsToWrite(settings_, texts()));
    // Only for customers is the returned typed number written back into the box; an empty return
    // means the counter's number is taken on save.
    if (!number.isEmpty() && settings_.kind == MasterRecordKind::Customer) number_->setText(number);
}

void PartnerScreen::saveEdit() {
    RecordNavigator& nav = navigator();
    // An edit is refused when the current record has no number; otherwise the fields picked by
    // PartnerFieldsToWrite from every box are applied.
    if (currentNumber().isEmpty()) {
        nav.refuseSave();
        return;
    }
    ApplyFields(nav.C_RS(), PartnerFieldsToWrite(settings_, texts()));
}

}  // namespace jinlv
