/*
 * Adds to the record frame what the master data screens share: the number proposal for a new
 * record, the write step for a new record, and a delete question built from the record's use in
 * documents.
 */
#include "masterdata/ui/MasterRecordScreen.h"

#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// The kind is not passed to the frame; the constructor keeps it in kind_ for the usage lookup in
// confirmDelete.
RecordScreenSetup frameSetup(const MasterRecordSetup& s) {
    return {s.rightsFunction, s.selectFrom, s.order,        s.numberingKind, s.queryTitle,
            s.banner,         s.table,      s.numberColumn, s.printKind};
}

}  // namespace

MasterRecordScreen::MasterRecordScreen(Session& session, MasterRecordSetup setup, QWidget* parent)
    : RecordScreen(session, frameSetup(setup), parent), kind_(setup.kind) {}

QString MasterRecordScreen::proposedNumber() const {
    return numbers_.propose(navigator().nextNumber());
}

QString MasterRecordScreen::writeNewRecord(const QString& typedNumber, const FieldValues& fields) {
    RecordNavigator& nav = navigator();
    // A record without a number could never be edited or picked again.
    if (typedNumber.isEmpty()) {
        nav.refuseSave();
        return {};
    }
    RecordSet& rs = nav.C_RS();
    ApplyFields(rs, fields);
    // A kept proposal takes the counter's number when the record is stored.
    const QString number = numbers_.numberToStore(typedNumber, nav.nextNumber(), [&nav] {
        nav.takeNumberOnSave();
        return QString();
    });
    if (!number.isEmpty()) rs.setField(setup().numberColumn, number);
    return number;
}

// A failed usage query shows the error and refuses the delete without asking the question.
bool MasterRecordScreen::confirmDelete() {
    QString question;
    try {
        question = UsageOf(session().db(), kind_, currentNumber()).deleteQuestion();
    } catch (const DbError& e) {
        ShowMessage(this, NoticeIcon::Warning, e.fullText());
        return false;
    }
    return AskYesNo(this, question);
}

}  // namespace jinlv
