#pragma once

#include <QWidget>

#include "docframe/ui/RecordNavigatorBar.h"
#include "masterdata/NumberProposal.h"
#include "masterdata/RecordFields.h"
#include "masterdata/RecordUsage.h"

class QLabel;
class QVBoxLayout;

namespace jinlv {

class RecordPositionLabel;
class Session;

// What a master record screen tells its navigator when it opens.
struct MasterRecordSetup {
    MasterRecordKind kind;
    QString rightsFunction;  // the function whose rights the operator has here
    QString selectFrom;
    QString order;
    QString numberingKind;
    QString queryTitle;
    QString banner;
    QString table;  // written by add, edit and delete, with its unique number column
    QString numberColumn;
    QString printKind;  // the template kind of the record's print
};

// The frame shared by the goods, customer, supplier and employee screens: the title banner "UCGraphview1",
// the screen's body, the record position "UcShowPage1" and the navigator bar "ASDConFrmB1"; the operator's
// rights, the number proposal, printing through the record's template and the delete question that names how
// many documents still use the record. Subclasses build their controls into body() and answer the bar's
// events through the handlers below, which the frame connects once.
class MasterRecordScreen : public QWidget {
    Q_OBJECT
public:
    MasterRecordScreen(Session& session, MasterRecordSetup setup, QWidget* parent = nullptr);

    RecordNavigatorBar* bar() const { return bar_; }
    RecordNavigator& navigator() const { return bar_->navigator(); }
    RecordPositionLabel* positionLabel() const { return position_; }
    const NumberProposal& numbers() const { return numbers_; }

    // Opening: the rights, the navigator's query, the first records shown, the banner.
    Q_INVOKABLE void loadScreen();

    // Where the subclass places its controls.
    QWidget* body() const { return body_; }

protected:
    // The bar's events, answered by each screen.
    virtual void showFields() = 0;          // ShowFields
    virtual void showBlank() = 0;           // SHOWBANK
    virtual void setEditable(bool on) = 0;  // FsEdit / FsCx
    virtual void saveNew() = 0;             // SaveFields
    virtual void saveEdit() = 0;            // UpdateEdit

    Session& session() const { return session_; }
    const MasterRecordSetup& setup() const { return setup_; }

    // The number box of a new record: the last hand-typed number or the counter's next one.
    QString proposedNumber() const;
    // The save of a new record: refused (without a message) when no number was typed, otherwise the fields
    // and the number are written, taken from the counter when the proposal was kept. Returns the number
    // stored.
    QString writeNewRecord(const QString& typedNumber, const FieldValues& fields);
    // The record position: as the bar says, or one further for a record being added.
    void showPosition(bool adding);
    // The current record's number as stored.
    QString currentNumber() const;
    // Prints the current record through its template kind.
    void printCurrent();

private:
    bool confirmDelete();

    Session& session_;
    MasterRecordSetup setup_;
    NumberProposal numbers_;
    QLabel* banner_;
    QWidget* body_;
    RecordPositionLabel* position_;
    RecordNavigatorBar* bar_;
};

}  // namespace jinlv
