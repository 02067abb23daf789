/*
 * Runs a record screen's ten buttons over the record set rs_: moving, adding, editing, deleting,
 * querying and printing. It keeps each button's enabled state, the Add/Edit captions and the
 * indicator pageCur_/pageSum_. The screen joins in only through callbacks: events fired by raise,
 * which refuses to run inside a transaction, plus the notice, waiting, query, confirm and exit
 * hooks. C_IniConFrm opens the set and must run before the buttons are used. While adding or
 * editing, Add saves and Edit cancels. Saving first raises the check events, which may fill
 * lines_, ask for a number or refuse. store then writes in one transaction, retrying conflicts and
 * waiting out other PCs' locks in steps. A Gone, Approved or Changed result drops or rereads the
 * row.
 */
#include "docframe/RecordNavigator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "docframe/SaveFailure.h"
#include "security/Rights.h"
#include "store/Database.h"
#include "store/Notice.h"
#include "store/Numbering.h"
#include "store/ScopedLockWait.h"

namespace jinlv {

namespace {

// The captions in button index order; resetCaptions later writes Add and Edit with the accelerator
// after the word.
const char16_t* const kDesignCaptions[RecordNavigator::ButtonCount] = {
    u"(&T)首页", u"(&U)上页", u"(&N)下页", u"(&L)末页", u"(&A)添加",
    u"(&E)修改", u"(&D)删除", u"(&C)查询", u"(&P)打印", u"(&Q)退出"};

// How often a write that PostgreSQL refused for a serialization failure or a deadlock is run again.
constexpr int kWriteAttempts = 3;
// The steps in which a screen waits for another PC's lock, so that the operator can give the wait up.
constexpr int kLockWaitStepMs = 250;

// Encloses a step that may wait on the database, however it ends.
class WaitScope {
public:
    // started runs on construction and ended on destruction, so ended also runs when the enclosed
    // step throws. Copying is deleted so ended runs once, and the referenced hooks must outlive
    // the scope.
    explicit WaitScope(const NavigatorWaiting& w) : w_(w) {
        if (w_.started) w_.started();
    }
    ~WaitScope() {
        if (w_.ended) w_.ended();
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    const NavigatorWaiting& w_;
};

}  // namespace

// Every button starts enabled with its design caption until C_IniConFrm sets the real states.
RecordNavigator::RecordNavigator(Database& db) : db_(db), rs_(db) {
    enabled_.fill(true);
    for (int i = 0; i < ButtonCount; ++i) captions_[i] = QString::fromUtf16(kDesignCaptions[i]);
}

// baseWhere_ keeps the screen's own filter, which the query dialog receives next to the current
// one. Str_CurWhere is what C_IniConFrm opens the set with.
void RecordNavigator::setStr_Where(const WhereClause& where) {
    baseWhere_ = where;
    Str_CurWhere = where;
}

RecordRights RecordRights::of(const Rights& rights) {
    return {rights.SecAdd, rights.SecEdit, rights.SecDel, rights.SecPrint};
}

// Events never run while a transaction is open, so a handler cannot write into one. A handler the
// screen did not set is skipped.
void RecordNavigator::raise(const std::function<void()>& handler) {
    if (db_.inTransaction())
        throw std::logic_error("a record screen's event was raised inside a transaction");
    if (handler) handler();
}

void RecordNavigator::enable(std::initializer_list<int> buttons, bool on) {
    for (int b : buttons) enabled_[b] = on;
}

// Only disables. Callers enable buttons first and apply rights afterwards, so a missing right
// always wins.
void RecordNavigator::applyRights() {
    if (!rights_.add) enabled_[Add] = false;
    if (!rights_.edit) enabled_[Edit] = false;
    if (!rights_.remove) enabled_[Delete] = false;
    if (!rights_.print) enabled_[Print] = false;
}

void RecordNavigator::resetCaptions() {
    captions_[Add] = u"添加(&A)"_qs;
    captions_[Edit] = u"修改(&E)"_qs;
}

// An empty set also zeroes the indicator; Eof is tested before Bof.
RecordNavigator::Position RecordNavigator::positionTest() {
    if (rs_.count() == 0) {
        pageCur_ = 0;
        pageSum_ = 0;
        return Position::Empty;
    }
    if (rs_.isEof()) return Position::Eof;
    if (rs_.isBof()) return Position::Bof;
    return Position::Inside;
}

QString RecordNavigator::nextNumber() const {
    return PeekNumber(db_, numberingKind_);
}

void RecordNavigator::C_IniConFrm() {
    {
        WaitScope wait(waiting);
        rs_.open(Str_SelectFrom, Str_CurWhere, Str_Order);
    }
    refused_ = false;
    enable({First, Previous, Next, Last, Add, Edit, Delete, Query, Print}, true);
    // Nothing here clears readOnly_, so once a screen is read-only it stays so when the set is
    // reopened.
    if (!rights_.add && !rights_.edit && !rights_.remove) readOnly_ = true;
    if (!rights_.print) enabled_[Print] = false;
    if (readOnly_) {
        enable({Add, Edit, Delete}, false);
        raise(events.FsCx);
        if (positionTest() != Position::Empty) {
            // A read-only list stays on its first record; the indicator says so.
            rs_.moveFirst();
            pageCur_ = 1;
            pageSum_ = rs_.count();
            changed();
            raise(events.ShowFields);
            return;
        }
    } else {
        mode_ = Mode::Browsing;
        raise(events.FsCx);
        applyRights();
        // An editable list opens on its last record, with the indicator at count of count.
        if (positionTest() != Position::Empty) {
            moveLast();
            changed();
            raise(events.ShowFields);
            return;
        }
    }
    // With an empty set the move, query and print buttons are disabled and the fields are blanked.
    enable({First, Previous, Next, Last, Query, Print}, false);
    changed();
    raise(events.SHOWBANK);
}

void RecordNavigator::moveFirst() {
    rs_.moveFirst();
    pageCur_ = 1;
    enable({First, Previous}, false);
    enable({Next, Last}, true);
}

// Stepping before the first record lands on Bof. moveFirst then puts the cursor back on record 1
// and sets the indicator to 1.
void RecordNavigator::movePrevious() {
    rs_.movePrevious();
    --pageCur_;
    enable({Next, Last}, true);
    if (positionTest() == Position::Bof) moveFirst();
}

// Next stays enabled on the last record. Pressing it steps onto Eof, and moveLast returns with
// Next and Last disabled.
void RecordNavigator::moveNext() {
    rs_.moveNext();
    ++pageCur_;
    enable({First, Previous}, true);
    if (positionTest() == Position::Eof) moveLast();
}

void RecordNavigator::moveLast() {
    rs_.moveLast();
    pageCur_ = pageSum_ = rs_.count();
    enable({First, Previous}, true);
    enable({Next, Last}, false);
}

// FsEdit is raised while the previous mode still holds, and SHOWBANK blanks the fields. While
// adding, only Add (save), Edit (cancel) and Exit stay usable.
void RecordNavigator::startAdding() {
    raise(events.FsEdit);
    mode_ = Mode::Adding;
    raise(events.SHOWBANK);
    captions_[Add] = u"保存(&S)"_qs;
    captions_[Edit] = u"取消(&C)"_qs;
    enable({First, Previous, Next, Last, Delete, Query, Print}, false);
    enable({Add, Edit, Exit}, true);
}

void RecordNavigator::startEditing() {
    if (positionTest() == Position::Empty) {
        raise(events.FsEdit);
        notify(NoticeIcon::Information, u"记录已空"_qs);
        if (rights_.add)
            startAdding();
        else
            raise(events.FsCx);  // nothing to edit and no right to add: the controls stay read-only
        return;
    }
    // The row as stored now: another PC may have changed, approved or deleted it since it was shown.
    rs_.reread();
    if (!rs_.currentExists()) {
        notify(NoticeIcon::Information, u"%1已被其他电脑删除"_qs.arg(recordName(rs_.keyAt(rs_.position()))));
        rs_.dropCurrent();
        showAfterRemoval();
        return;
    }
    // Only an entered row can be edited; an approved one is refused and shown as stored.
    if (!rs_.currentIsEntered()) {
        refuseApproved(rs_.keyAt(rs_.position()), false);
        return;
    }
    // save passes this version to pendingWrite, so a change made elsewhere since now comes back as
    // Changed.
    editVersion_ = rs_.currentVersion();
    raise(events.ShowFields);
    raise(events.FsEdit);
    mode_ = Mode::Editing;
    captions_[Add] = u"保存(&S)"_qs;
    captions_[Edit] = u"取消(&C)"_qs;
    enable({First, Previous, Next, Last, Delete, Query, Print}, false);
    enable({Exit, Add, Edit}, true);
}

// FsCx is raised before the mode changes and ShowFields after it. Rights come last so they
// override the enables above.
void RecordNavigator::backToBrowsing() {
    resetCaptions();
    enable({First, Previous, Next, Last, Delete, Query, Print, Exit}, true);
    raise(events.FsCx);
    mode_ = Mode::Browsing;
    raise(events.ShowFields);
    applyRights();
}

QString RecordNavigator::recordName(const QVariant& key) const {
    return u"记录 %1 "_qs.arg(key.toString().trimmed());
}

// The pending change is dropped and the row reread before anything is shown. When
// approvedElsewhere is set it takes over the display, and rights are not reapplied here.
void RecordNavigator::refuseApproved(const QVariant& key, bool deleting) {
    notify(NoticeIcon::Information,
           u"单据 %1 已在其他电脑审核，%2；现在显示的是审核后的单据"_qs.arg(
               key.toString().trimmed(), deleting ? u"不能删除"_qs : u"不能修改"_qs));
    rs_.cancelUpdate();
    rs_.reread();
    if (mode_ != Mode::Browsing) {
        resetCaptions();
        enable({First, Previous, Next, Last, Delete, Query, Print, Exit}, true);
        raise(events.FsCx);
        mode_ = Mode::Browsing;
    }
    if (approvedElsewhere) {
        approvedElsewhere(key);
        return;
    }
    raise(events.ShowFields);
    applyRights();
}

// Linear search by key. Frm_cx_BrushCx takes a 1-based row, and with an unchanged where it does
// not reopen the set. Returns false when the key is not in the set.
bool RecordNavigator::showRecord(const QVariant& key) {
    for (int row = 0; row < rs_.count(); ++row) {
        if (rs_.keyAt(row) != key) continue;
        Frm_cx_BrushCx({Str_CurWhere, row + 1});
        changed();
        raise(events.ShowFields);
        return true;
    }
    return false;
}

RecordNavigator::Stored RecordNavigator::store(const RecordWrite& write) {
    Stored out;
    Notice failure;
    {
        WaitScope wait(waiting);
        // With someone to ask, another PC's lock is waited for in short steps.
        std::optional<ScopedLockWait> steps;
        // Without keepWaiting there is no ScopedLockWait and lockSteps stays 1, so a lock wait
        // ends in the general failure notice.
        int lockSteps = 1;
        if (waiting.keepWaiting) {
            steps.emplace(db_, kLockWaitStepMs);
            // A normal wait of 5000 ms gives 20 steps of 250 ms; a wait under 250 ms still gives
            // one step.
            lockSteps = std::max(1, steps->normalWaitMs() / kLockWaitStepMs);
        }
        int conflicts = 0;
        int locked = 0;
        for (;;) {
            try {
                Transaction t(db_);
                out.result = WriteRecord(db_, write);
                if (out.result.status != RecordWriteResult::Status::Stored)
                    break;  // rolled back: nothing written
                t.commit();
                out.done = true;
                break;
            } catch (const DbError& e) {
                // The transaction has ended here.
                const SaveFailure kind = ClassifySaveFailure(e);
                // Conflicts are counted apart from lock waits. With kWriteAttempts 3, a write
                // failing this way runs at most three times.
                if (kind == SaveFailure::Retry && ++conflicts < kWriteAttempts) continue;
                if (steps && IsLockWait(e) && ++locked < lockSteps) {
                    // Each further step asks keepWaiting. A no gives up with a notice worded for a
                    // delete or for a save.
                    if (waiting.keepWaiting()) continue;
                    failure = {NoticeIcon::Information,
                               write.kind == RecordWrite::Kind::Delete
                                   ? u"已放弃删除，记录没有删除"_qs
                                   : u"已放弃保存，输入的内容仍在屏幕上，可以再保存"_qs,
                               {}};
                    break;
                }
                // Failures classified as Other warn, the others only inform; the text comes from
                // SaveFailureText.
                failure = {kind == SaveFailure::Other ? NoticeIcon::Warning : NoticeIcon::Information,
                           SaveFailureText(e, write.kind),
                           {}};
                break;
            }
        }
    }
    // Told once the wait has ended and no transaction is open.
    if (!failure.text.isEmpty()) notify(failure);
    return out;
}

// The check step (the screen's events, no transaction), then the store step (one transaction, no events).
void RecordNavigator::save(bool adding) {
    // These three are reset before the events run, because the events set them.
    refused_ = false;
    takeNumber_ = false;
    lines_.clear();
    adding ? rs_.addNew() : rs_.edit();
    // Forget runs on every way out of save, exceptions included. It clears lines_ and refused_ and
    // cancels the pending update, also after a successful store.
    struct Forget {
        RecordNavigator* nav;
        ~Forget() {
            nav->lines_.clear();
            nav->refused_ = false;
            nav->rs_.cancelUpdate();
        }
    } forget{this};
    // The detail event runs only when the head event did not refuse.
    raise(adding ? events.SaveFields : events.UpdateEdit);
    if (!refused_) raise(adding ? events.SaveMX : events.UpdateMx);
    if (refused_) return;  // the screen stays in its mode with what was typed

    RecordWrite write = rs_.pendingWrite(editVersion_);
    // A number is requested only when adding and only when an event set takeNumber_.
    if (adding && takeNumber_) write.numberingKind = numberingKind_;
    write.lines = lines_;
    const Stored stored = store(write);
    if (stored.done) {
        rs_.stored(write, stored.result);
        // After an add the indicator shows the new count as both current and total.
        if (adding) pageCur_ = pageSum_ = rs_.count();
        backToBrowsing();
        // A counter that outgrew the number's digits is told now that the transaction has ended.
        if (!write.numberingKind.isEmpty())
            if (const Outcome n = NumberNotice(stored.result.key.toString()); !n) notify(n.notice());
        return;
    }
    // Deleted elsewhere: the row leaves the set and showAfterRemoval shows a neighbour.
    if (stored.result.status == RecordWriteResult::Status::Gone) {
        notify(NoticeIcon::Information, u"%1已被其他电脑删除，修改没有保存"_qs.arg(recordName(write.key)));
        rs_.dropCurrent();
        resetCaptions();
        enable({First, Previous, Next, Last, Delete, Query, Print, Exit}, true);
        raise(events.FsCx);
        mode_ = Mode::Browsing;
        showAfterRemoval();
        return;
    }
    if (stored.result.status == RecordWriteResult::Status::Approved) {
        refuseApproved(write.key, false);
        return;
    }
    // Changed since editVersion_ was taken: the stored row replaces what was typed.
    if (stored.result.status == RecordWriteResult::Status::Changed) {
        notify(NoticeIcon::Information,
               u"%1已被其他电脑修改，修改没有保存；现在显示的是保存的内容"_qs.arg(recordName(write.key)));
        rs_.reread();
        backToBrowsing();
        return;
    }
    // Not stored: the screen keeps adding or editing with every typed value; saving again retries.
}

void RecordNavigator::cancel() {
    rs_.cancelUpdate();
    // Must be read before mode_ is reset below.
    const bool wasAdding = mode_ == Mode::Adding;
    raise(events.FsCx);
    mode_ = Mode::Browsing;
    // Cancelling an add into an empty set restarts adding when allowed, since there is no record
    // to show.
    if (wasAdding && rs_.count() == 0) {
        if (rights_.add) startAdding();
        applyRights();
        return;
    }
    if (wasAdding) moveLast();
    raise(events.ShowFields);
    resetCaptions();
    enable({First, Previous, Next, Last, Delete, Query, Print, Exit}, true);
    applyRights();
}

void RecordNavigator::deleteCurrent() {
    // Empty: the fields are blanked. Eof: no current record, so the last one is shown instead of
    // deleting. Otherwise confirm when a hook is set; DeleGridRc may then fill lines_ or refuse.
    const Position where = positionTest();
    if (where == Position::Empty) {
        enable({First, Previous, Next, Last, Query, Print}, false);
        raise(events.SHOWBANK);
    } else if (where != Position::Eof) {
        if (confirmDelete && !confirmDelete()) return;
        refused_ = false;
        lines_.clear();
        raise(events.DeleGridRc);
        RecordWrite write = rs_.deleteWrite();
        // lines_ moves into the write and is left empty; refused_ is read and reset in one step.
        write.lines = std::exchange(lines_, {});
        if (std::exchange(refused_, false)) {
            applyRights();
            return;
        }
        const Stored stored = store(write);
        // A stored delete and a row already gone both end in showAfterRemoval.
        if (stored.done) {
            rs_.stored(write, stored.result);
        } else if (stored.result.status == RecordWriteResult::Status::Gone) {
            notify(NoticeIcon::Information, u"%1已被其他电脑删除"_qs.arg(recordName(write.key)));
            rs_.dropCurrent();
        } else if (stored.result.status == RecordWriteResult::Status::Approved) {
            refuseApproved(write.key, true);
            return;
        } else {
            // Any other result keeps the record on screen; a Changed row is reread and shown
            // first.
            if (stored.result.status == RecordWriteResult::Status::Changed) {
                notify(NoticeIcon::Information,
                       u"%1已被其他电脑修改，没有删除；现在显示的是保存的内容"_qs.arg(recordName(write.key)));
                rs_.reread();
                raise(events.ShowFields);
            }
            applyRights();
            return;
        }
        showAfterRemoval();
    } else {
        moveLast();
        raise(events.ShowFields);
    }
    applyRights();
}

// The indicator loses one, and moveNext then movePrevious settles the cursor. If that lands on Eof
// or Bof, the cursor moves to the last or first record. An emptied set blanks the fields, and
// positionTest zeroes the indicator.
void RecordNavigator::showAfterRemoval() {
    --pageCur_;
    --pageSum_;
    rs_.moveNext();
    rs_.movePrevious();
    if (rs_.count() > 0) {
        const Position after = positionTest();
        if (after == Position::Eof) moveLast();
        if (after == Position::Bof) moveFirst();
        raise(events.ShowFields);
    } else {
        enable({First, Previous, Next, Last, Query, Print}, false);
        positionTest();
        raise(events.SHOWBANK);
        notify(NoticeIcon::Information, u"记录已空"_qs);
    }
    applyRights();
}

void RecordNavigator::query() {
    // A null choice means the dialog was left without one. The fields are shown again either way.
    if (queryDialog) {
        const auto choice = queryDialog(NavigatorQuery{Str_CurWhere, baseWhere_, Str_Order, Str_Cxmc});
        if (choice) Frm_cx_BrushCx(*choice);
    }
    raise(events.ShowFields);
}

void RecordNavigator::Frm_cx_BrushCx(const NavigatorQueryChoice& choice) {
    // Only a changed where reopens the set, and C_IniConFrm then resets the states.
    if (choice.Cur_WHERE != Str_CurWhere) {
        Str_CurWhere = choice.Cur_WHERE;
        C_IniConFrm();
    }
    const int n = rs_.count();
    if (choice.selectedRow > 0 && n > 0) {
        // The chosen row becomes current; the indicator and the move buttons follow it.
        const int row = std::min(choice.selectedRow, n);
        rs_.moveTo(row - 1);
        pageCur_ = row;
        enable({First, Previous}, row > 1);
        enable({Next, Last}, row < n);
    }
}

void RecordNavigator::print() {
    // Print stays disabled while Printfrm runs, and changed() shows that. Reenable turns it back
    // on however the event ends.
    enabled_[Print] = false;
    changed();
    struct Reenable {
        RecordNavigator* nav;
        ~Reenable() {
            nav->enabled_[Print] = true;
            nav->changed();
        }
    } reenable{this};
    raise(events.Printfrm);
}

void RecordNavigator::press(int button) {
    // Out-of-range and disabled buttons are ignored.
    if (button < 0 || button >= ButtonCount || !enabled_[button]) return;
    if (button == Exit) {
        // The screen may be gone afterwards: nothing of this object is touched after the request.
        if (exitRequested) exitRequested();
        return;
    }
    // changed() runs after every handled button, also when its handler throws.
    struct Notify {
        RecordNavigator* nav;
        ~Notify() { nav->changed(); }
    } notifyAfter{this};
    switch (button) {
        case First:
        case Previous:
        case Next:
        case Last:
            if (button == First) moveFirst();
            if (button == Previous) movePrevious();
            if (button == Next) moveNext();
            if (button == Last) moveLast();
            // Called before ShowFields so the indicator is current when the fields are shown;
            // notifyAfter calls it again at the end.
            changed();
            raise(events.ShowFields);
            break;
        case Add:
            // While not browsing, Add saves (as an add when Adding) and Edit cancels. While
            // browsing, each checks its right first.
            if (mode_ != Mode::Browsing)
                save(mode_ == Mode::Adding);
            else if (rights_.add)
                startAdding();
            break;
        case Edit:
            if (mode_ != Mode::Browsing)
                cancel();
            else if (rights_.edit)
                startEditing();
            break;
        case Delete:
            if (rights_.remove) deleteCurrent();
            break;
        case Query:
            query();
            break;
        case Print:
            if (rights_.print) print();
            break;
    }
}

}  // namespace jinlv
