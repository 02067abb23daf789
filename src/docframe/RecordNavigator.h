#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "docframe/RecordSet.h"
#include "docframe/WhereClause.h"

namespace jinlv {

class Database;
class Rights;

// The ten events a record screen handles, in their fixed order. A handler left empty does nothing.
struct NavigatorEvents {
    std::function<void()> ShowFields;  // copy the current row into the controls, reload the lines
    std::function<void()> SaveFields;  // adding: write the header into C_RS(), take the number; may veto
    std::function<void()> UpdateEdit;  // editing: write the header into C_RS(); may veto
    std::function<void()> Printfrm;    // print the current record
    std::function<void()> SHOWBANK;    // clear the controls and propose defaults
    std::function<void()> DeleGridRc;  // delete the current record's lines
    std::function<void()> FsEdit;      // make the controls editable
    std::function<void()> FsCx;        // make the controls read-only
    std::function<void()> SaveMX;      // store the new record's lines
    std::function<void()> UpdateMx;    // replace the edited record's lines
};

// What the bar hands the record query list, and what comes back when the operator confirms.
struct NavigatorQuery {
    WhereClause Cur_WHERE;
    WhereClause Old_Where;
    QString F_Order;
    QString CXMC;
};
struct NavigatorQueryChoice {
    WhereClause Cur_WHERE;
    int selectedRow = 0;  // 1-based position in the list's result, 0 for none
};

// The record navigator without its window: the main recordset, the mode, the ten buttons' enabled states and
// captions, the rights, the read-only and veto flags, and the events raised in their order. The bar widget
// only shows this state and forwards presses.
//
// Saving a new record runs in one transaction: the number taken in SaveFields, the header row and the lines
// written in SaveMX are stored together or not at all. So do saving an edit with UpdateMx and deleting a
// record with DeleGridRc.
class RecordNavigator {
public:
    enum Button { First = 0, Previous, Next, Last, Add, Edit, Delete, Query, Print, Exit, ButtonCount };
    enum class Mode { Browsing = 0, Adding = 1, Editing = 2 };
    enum class Position { Empty, Eof, Bof, Inside };  // "RBANK", "REOF", "RBOF", " "

    explicit RecordNavigator(Database& db);

    // Settings written by the screen before C_IniConFrm.
    bool SecAdd = true;
    bool SecEdit = true;
    bool SecDel = true;
    bool SecPrint = true;
    QString UC_BHMC;         // numbering kind of new records
    QString Str_SelectFrom;  // SELECT list and FROM clause
    WhereClause Str_CurWhere;
    QString Str_Order;
    QString Str_Cxmc;  // query name for the query list
    void C_BHMC(const QString& kind) { UC_BHMC = kind; }
    void setStr_Where(const WhereClause& where);  // the base condition, also put in force
    const WhereClause& Str_Where() const { return baseWhere_; }
    void C_NOEDIT(bool readOnly) { readOnly_ = readOnly; }
    // The table written by add, edit and delete and its unique key field (part of the main query's FROM).
    void setTable(const QString& table, const QString& keyField) { rs_.setTable(table, keyField); }
    // SecAdd, SecEdit, SecDel and SecPrint from the operator's rights on the screen's function.
    void setRights(const Rights& rights);

    // Opens the recordset on the query and enters browsing. Throws DbError when the query fails.
    void C_IniConFrm();
    RecordSet& C_RS() { return rs_; }
    const RecordSet& C_RS() const { return rs_; }
    // Takes the next number of UC_BHMC; inside a save it is given back when the save does not complete.
    QString C_BH();
    // The number the next C_BH would give, without taking it.
    QString C_CurBH() const;
    bool C_EnvEnable() const { return veto_; }
    // A SaveFields or UpdateEdit handler sets False to refuse the save.
    void C_EnvCancle(bool value) { veto_ = value; }
    int UCPageCur() const { return pageCur_; }
    int UCPageSum() const { return pageSum_; }

    Mode mode() const { return mode_; }
    bool isReadOnly() const { return readOnly_; }
    bool isEnabled(int button) const { return enabled_.at(button); }
    QString caption(int button) const { return captions_.at(button); }
    Position positionTest();

    // A press of one of the ten buttons; a disabled button ignores it. Throws DbError for a failed read.
    void press(int button);
    // The query list confirmed: a changed condition reopens the set, then the chosen row becomes current.
    void Frm_cx_BrushCx(const NavigatorQueryChoice& choice);

    NavigatorEvents events;
    // Set by the bar: shows the query list modally and returns the choice, or nothing when cancelled.
    std::function<std::optional<NavigatorQueryChoice>(const NavigatorQuery&)> queryDialog;
    // Set by the bar: closes the screen that holds it.
    std::function<void()> exitRequested;
    // Asked before the current record is deleted; false keeps it. Not set: the bar deletes without asking.
    std::function<bool()> confirmDelete;
    // Called after every change of the buttons' states or captions.
    std::function<void()> stateChanged;

private:
    void raise(const std::function<void()>& handler) {
        if (handler) handler();
    }
    void enable(std::initializer_list<int> buttons, bool on);
    void applyRights();
    void resetCaptions();
    void backToBrowsing();  // captions, buttons, FsCx, mode, ShowFields, rights
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    void startAdding();
    void startEditing();
    enum class SaveOutcome { Stored, Refused, Failed };
    SaveOutcome storeCurrent(bool adding);
    void saveNew();
    void saveEdit();
    void cancel();
    void deleteCurrent();
    void query();
    void print();
    void changed() {
        if (stateChanged) stateChanged();
    }

    Database& db_;
    RecordSet rs_;
    WhereClause baseWhere_;
    bool readOnly_ = false;
    bool veto_ = true;
    Mode mode_ = Mode::Browsing;
    int pageCur_ = 0;
    int pageSum_ = 0;
    std::array<bool, ButtonCount> enabled_;
    std::array<QString, ButtonCount> captions_;
};

}  // namespace jinlv
