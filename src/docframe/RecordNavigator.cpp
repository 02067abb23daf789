#include "docframe/RecordNavigator.h"

#include "security/Rights.h"
#include "store/Database.h"
#include "store/Notice.h"
#include "store/Numbering.h"

namespace jinlv {

namespace {

const char16_t* const kDesignCaptions[RecordNavigator::ButtonCount] = {
    u"(&T)首页", u"(&U)上页", u"(&N)下页", u"(&L)末页", u"(&A)添加",
    u"(&E)修改", u"(&D)删除", u"(&C)查询", u"(&P)打印", u"(&Q)退出"};

// The text shown when the engine refuses a record's values for another reason than a repeated key.
QString refusedWriteText(const DbError& e) {
    const QString engineText = e.engineText().isEmpty() ? e.message() : e.message() + u' ' + e.engineText();
    return u"输入的字段可能过长，请重新输入"_qs + QChar(21) + engineText;
}

}  // namespace

RecordNavigator::RecordNavigator(Database& db) : db_(db), rs_(db) {
    enabled_.fill(true);
    for (int i = 0; i < ButtonCount; ++i) captions_[i] = QString::fromUtf16(kDesignCaptions[i]);
}

void RecordNavigator::setStr_Where(const WhereClause& where) {
    baseWhere_ = where;
    Str_CurWhere = where;
}

void RecordNavigator::setRights(const Rights& rights) {
    SecAdd = rights.SecAdd;
    SecEdit = rights.SecEdit;
    SecDel = rights.SecDel;
    SecPrint = rights.SecPrint;
}

void RecordNavigator::enable(std::initializer_list<int> buttons, bool on) {
    for (int b : buttons) enabled_[b] = on;
}

void RecordNavigator::applyRights() {
    if (!SecAdd) enabled_[Add] = false;
    if (!SecEdit) enabled_[Edit] = false;
    if (!SecDel) enabled_[Delete] = false;
    if (!SecPrint) enabled_[Print] = false;
}

void RecordNavigator::resetCaptions() {
    captions_[Add] = u"添加(&A)"_qs;
    captions_[Edit] = u"修改(&E)"_qs;
}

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

QString RecordNavigator::C_BH() {
    return TakeNumber(db_, UC_BHMC);
}

QString RecordNavigator::C_CurBH() const {
    return PeekNumber(db_, UC_BHMC);
}

void RecordNavigator::C_IniConFrm() {
    rs_.open(Str_SelectFrom, Str_CurWhere, Str_Order);
    veto_ = true;
    enable({First, Previous, Next, Last, Add, Edit, Delete, Query, Print}, true);
    if (!SecAdd && !SecEdit && !SecDel) readOnly_ = true;
    if (!SecPrint) enabled_[Print] = false;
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
        if (positionTest() != Position::Empty) {
            moveLast();
            changed();
            raise(events.ShowFields);
            return;
        }
    }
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

void RecordNavigator::movePrevious() {
    rs_.movePrevious();
    --pageCur_;
    enable({Next, Last}, true);
    if (positionTest() == Position::Bof) moveFirst();
}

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
    raise(events.FsEdit);
    if (positionTest() == Position::Empty) {
        notify(NoticeIcon::Information, u"记录已空"_qs);
        if (SecAdd)
            startAdding();
        else
            raise(events.FsCx);  // nothing to edit and no right to add: the controls stay read-only
        return;
    }
    mode_ = Mode::Editing;
    captions_[Add] = u"保存(&S)"_qs;
    captions_[Edit] = u"取消(&C)"_qs;
    enable({First, Previous, Next, Last, Delete, Query, Print}, false);
    enable({Exit, Add, Edit}, true);
}

void RecordNavigator::backToBrowsing() {
    resetCaptions();
    enable({First, Previous, Next, Last, Delete, Query, Print, Exit}, true);
    raise(events.FsCx);
    mode_ = Mode::Browsing;
    raise(events.ShowFields);
    applyRights();
}

// Stores the added or edited record: the screen writes its values (SaveFields / UpdateEdit), then the row and
// the screen's dependent rows (SaveMX / UpdateMx) are stored in one transaction, or nothing is.
RecordNavigator::SaveOutcome RecordNavigator::storeCurrent(bool adding) {
    veto_ = true;
    const RecordSet::Snapshot before = rs_.snapshot();
    try {
        Transaction t(db_);
        adding ? rs_.addNew() : rs_.edit();
        raise(adding ? events.SaveFields : events.UpdateEdit);
        if (!veto_) {
            // Refused by the screen: nothing is stored and a number taken meanwhile is given back.
            veto_ = true;
            rs_.cancelUpdate();
            return SaveOutcome::Refused;
        }
        veto_ = false;  // from here on a failure is the store refusing the row
        rs_.update();
        raise(adding ? events.SaveMX : events.UpdateMx);
        t.commit();
        veto_ = true;
        return SaveOutcome::Stored;
    } catch (const DbError& e) {
        rs_.restore(before);
        rs_.cancelUpdate();
        if (!veto_) {
            const QString duplicate = adding ? u"编号重复"_qs : u"修改编号重复"_qs;
            notify(NoticeIcon::Information,
                   e.kind() == DbError::Kind::Duplicate ? duplicate : refusedWriteText(e));
            veto_ = true;
            return SaveOutcome::Refused;
        }
        notify(NoticeIcon::Warning, e.fullText());
        return SaveOutcome::Failed;
    } catch (...) {
        rs_.restore(before);
        rs_.cancelUpdate();
        veto_ = true;
        throw;
    }
}

void RecordNavigator::saveNew() {
    const SaveOutcome outcome = storeCurrent(true);
    if (outcome == SaveOutcome::Refused) return;
    if (outcome == SaveOutcome::Failed && rs_.count() > 0) moveLast();
    pageCur_ = pageSum_ = rs_.count();
    backToBrowsing();
}

void RecordNavigator::saveEdit() {
    if (storeCurrent(false) == SaveOutcome::Refused) return;
    backToBrowsing();
}

void RecordNavigator::cancel() {
    rs_.cancelUpdate();
    const bool wasAdding = mode_ == Mode::Adding;
    raise(events.FsCx);
    mode_ = Mode::Browsing;
    if (wasAdding && rs_.count() == 0) {
        if (SecAdd) startAdding();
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
    const Position where = positionTest();
    if (where == Position::Empty) {
        enable({First, Previous, Next, Last, Query, Print}, false);
        raise(events.SHOWBANK);
    } else if (where != Position::Eof) {
        if (confirmDelete && !confirmDelete()) return;
        const RecordSet::Snapshot before = rs_.snapshot();
        try {
            Transaction t(db_);
            raise(events.DeleGridRc);
            rs_.deleteCurrent();
            t.commit();
        } catch (const DbError& e) {
            rs_.restore(before);
            notify(NoticeIcon::Warning, e.fullText());
            applyRights();
            return;
        } catch (...) {
            rs_.restore(before);
            throw;
        }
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
    } else {
        moveLast();
        raise(events.ShowFields);
    }
    applyRights();
}

void RecordNavigator::query() {
    if (queryDialog) {
        const auto choice = queryDialog(NavigatorQuery{Str_CurWhere, baseWhere_, Str_Order, Str_Cxmc});
        if (choice) Frm_cx_BrushCx(*choice);
    }
    raise(events.ShowFields);
}

void RecordNavigator::Frm_cx_BrushCx(const NavigatorQueryChoice& choice) {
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
    if (button < 0 || button >= ButtonCount || !enabled_[button]) return;
    if (button == Exit) {
        // The screen may be gone afterwards: nothing of this object is touched after the request.
        if (exitRequested) exitRequested();
        return;
    }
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
            changed();
            raise(events.ShowFields);
            break;
        case Add:
            if (mode_ == Mode::Adding)
                saveNew();
            else if (mode_ == Mode::Editing)
                saveEdit();
            else if (SecAdd)
                startAdding();
            break;
        case Edit:
            if (mode_ != Mode::Browsing)
                cancel();
            else if (SecEdit)
                startEditing();
            break;
        case Delete:
            if (SecDel) deleteCurrent();
            break;
        case Query:
            query();
            break;
        case Print:
            if (SecPrint) print();
            break;
    }
}

}  // namespace jinlv
