#include "masterdata/ui/MasterRecordScreen.h"

#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"
#include "store/Session.h"

namespace jinlv {

namespace {

RecordScreenSetup frameSetup(const MasterRecordSetup& s) {
    return {s.rightsFunction, s.selectFrom, s.order,        s.numberingKind, s.queryTitle,
            s.banner,         s.table,      s.numberColumn, s.printKind};
}

}  // namespace

MasterRecordScreen::MasterRecordScreen(Session& session, MasterRecordSetup setup, QWidget* parent)
    : RecordScreen(session, frameSetup(setup), parent), kind_(setup.kind) {}

QString MasterRecordScreen::proposedNumber() const {
    return numbers_.propose(navigator().C_CurBH());
}

QString MasterRecordScreen::writeNewRecord(const QString& typedNumber, const FieldValues& fields) {
    RecordNavigator& nav = navigator();
    // A record without a number could never be edited or picked again.
    if (typedNumber.isEmpty()) {
        nav.C_EnvCancle(false);
        return {};
    }
    RecordSet& rs = nav.C_RS();
    ApplyFields(rs, fields);
    const QString number = numbers_.numberToStore(typedNumber, nav.C_CurBH(), [&nav] { return nav.C_BH(); });
    rs.setField(setup().numberColumn, number);
    return number;
}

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
