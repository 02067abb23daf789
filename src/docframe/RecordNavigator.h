#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "docframe/RecordSet.h"
#include "docframe/RecordWrite.h"
#include "docframe/WhereClause.h"

namespace jinlv {

class Database;
class Rights;

// The ten events a record screen handles, in their fixed order. A handler left empty does nothing. Every
// event runs outside any transaction (the navigator refuses to raise one inside), so a handler may ask the
// operator and show messages freely; the save handlers only collect values, which the store step writes
// afterwards.
struct NavigatorEvents {
    std::function<void()> ShowFields;  // copy the current row into the controls, reload the lines
    std::function<void()> SaveFields;  // adding: check, then put the header into C_RS(); may refuseSave()
    std::function<void()> UpdateEdit;  // editing: check, then put the header into C_RS(); may refuseSave()
    std::function<void()> Printfrm;    // print the current record
    std::function<void()> SHOWBANK;    // clear the controls and propose defaults
    std::function<void()>
        DeleGridRc;                // before a delete: name the line tables (deleteLinesOf); may refuseSave()
    std::function<void()> FsEdit;  // make the controls editable
    std::function<void()> FsCx;    // make the controls read-only
    std::function<void()> SaveMX;  // adding: hand over the new record's lines (storeLines)
    std::function<void()> UpdateMx;  // editing: hand over the record's lines that replace the stored ones
};

// What the operator may do on a record screen, from the rights on its function.
struct RecordRights {
    bool add = true;
    bool edit = true;
    bool remove = true;
    bool print = true;
    static RecordRights of(const Rights& rights);
};

// How the screen shows a wait on the database and lets the operator give it up (set by the bar; plain
// callbacks, so that core touches no widget). `started` and `ended` enclose a step that may wait: the store
// step of a save or a delete, the reading of the list. When another PC holds the lock a save or delete needs,
// the store step tries again in short steps for as long as the connection would have waited at once, and
// between two of them, with no transaction open, asks `keepWaiting`; false gives the wait up and leaves the
// screen as it was, with everything typed. Without `keepWaiting` the lock is waited for in one go.
struct NavigatorWaiting {
    std::function<void()> started;
    std::function<void()> ended;
    std::function<bool()> keepWaiting;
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
// captions, the rights, the read-only flag, and the events raised in their order. The bar widget only shows
// this state and forwards presses.
//
// A save runs in two steps. The check step raises SaveFields then SaveMX (UpdateEdit then UpdateMx when
// editing) with no transaction open: the screen checks, asks, refuses (refuseSave) or puts the header into
// C_RS() and hands over its lines. A refusal leaves the screen in its mode with everything typed. The store
// step then writes that plain value (RecordWrite) in one short transaction: the number taken from the
// counter, the header, the lines. A store step that fails (another PC holds the lock, the connection is lost,
// the number is used) is told in the operator's words and also leaves the screen in its mode, so the operator
// can simply save again; a PostgreSQL serialization failure or deadlock is retried first. An edit or delete
// of a row that another PC changed or deleted since it was read (its ROWVER differs) is refused, naming the
// record, and the stored row is shown. Starting an edit reads the row again.
//
// A document header (RecordSet::setEnteredStatus) is edited and deleted only while it is entered: a document
// approved on another PC is refused when the edit starts, when it is saved and when it is deleted, with
// "单据 … 已在其他电脑审核，不能修改；现在显示的是审核后的单据" (不能删除 for a delete); nothing is stored
// and the approved document is shown (approvedElsewhere, or in place).
class RecordNavigator {
public:
    enum Button { First = 0, Previous, Next, Last, Add, Edit, Delete, Query, Print, Exit, ButtonCount };
    enum class Mode { Browsing = 0, Adding = 1, Editing = 2 };
    enum class Position { Empty, Eof, Bof, Inside };  // "RBANK", "REOF", "RBOF", " "

    explicit RecordNavigator(Database& db);

    // Settings written by the screen before C_IniConFrm.
    QString Str_SelectFrom;  // SELECT list and FROM clause
    WhereClause Str_CurWhere;
    QString Str_Order;
    QString Str_Cxmc;                             // query name for the query list
    void setStr_Where(const WhereClause& where);  // the base condition, also put in force
    const WhereClause& Str_Where() const { return baseWhere_; }
    void C_NOEDIT(bool readOnly) { readOnly_ = readOnly; }
    // The table written by add, edit and delete and its unique key field (part of the main query's FROM).
    void setTable(const QString& table, const QString& keyField) { rs_.setTable(table, keyField); }
    // The numbering kind of new records ("BHMC").
    void setNumberingKind(const QString& kind) { numberingKind_ = kind; }
    const QString& numberingKind() const { return numberingKind_; }
    // Add, edit, delete and print from the operator's rights on the screen's function.
    void setRights(const RecordRights& rights) { rights_ = rights; }
    void setRights(const Rights& rights) { rights_ = RecordRights::of(rights); }
    const RecordRights& rights() const { return rights_; }

    // Opens the recordset on the query and enters browsing. Throws DbError when the query fails.
    void C_IniConFrm();
    RecordSet& C_RS() { return rs_; }
    const RecordSet& C_RS() const { return rs_; }
    // The number the counter would give next, without taking it (the proposal of a new record).
    QString nextNumber() const;

    // Check step only (SaveFields, UpdateEdit, SaveMX, UpdateMx, DeleGridRc):
    // Refuses the save (or the delete): nothing is stored, the screen stays as it is.
    void refuseSave() { refused_ = true; }
    bool saveRefused() const { return refused_; }
    // The new record's number is taken from the counter of numberingKind() when it is stored.
    void takeNumberOnSave() { takeNumber_ = true; }
    // The record's lines in one table: stored with a new record, or replacing the stored lines of an edited
    // one.
    void storeLines(RecordLines lines) { lines_.push_back(std::move(lines)); }
    // Before a delete: the record's lines in `table` (column `headerColumn` holds its number) go with it.
    void deleteLinesOf(const QString& table, const QString& headerColumn) {
        lines_.push_back(RecordLines{table, headerColumn, {}, {}});
    }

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
    // Set by a document screen: shows the document with this number, found approved on another PC, where
    // approved documents are listed (read-only). Not set: the navigator shows it as stored where it is.
    std::function<void(const QVariant& key)> approvedElsewhere;
    // Makes the row with this number current and shows it; false (nothing changed) when the set lacks it.
    bool showRecord(const QVariant& key);
    NavigatorWaiting waiting;

private:
    // Raises an event; never while a transaction is open, so that no handler can keep the database locked.
    void raise(const std::function<void()>& handler);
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
    // The store step with its retries; the outcome is told to the operator here, after the transaction.
    struct Stored {
        bool done = false;
        RecordWriteResult result;
    };
    Stored store(const RecordWrite& write);
    void save(bool adding);
    void cancel();
    void deleteCurrent();
    // After the current row left the set: the row before it (or the next one) is shown, or a blank screen.
    void showAfterRemoval();
    QString recordName(const QVariant& key) const;
    // The document `key` was found approved: told, the edit left, the approved document shown.
    void refuseApproved(const QVariant& key, bool deleting);
    void query();
    void print();
    void changed() {
        if (stateChanged) stateChanged();
    }

    Database& db_;
    RecordSet rs_;
    WhereClause baseWhere_;
    QString numberingKind_;
    RecordRights rights_;
    bool readOnly_ = false;
    bool refused_ = false;
    bool takeNumber_ = false;
    QVector<RecordLines> lines_;
    qint64 editVersion_ = -1;  // the row version the edit started from
    Mode mode_ = Mode::Browsing;
    int pageCur_ = 0;
    int pageSum_ = 0;
    std::array<bool, ButtonCount> enabled_;
    std::array<QString, ButtonCount> captions_;
};

}  // namespace jinlv
