#pragma once

#include <QWidget>

#include "docframe/ui/RecordNavigatorBar.h"

class QLabel;

namespace jinlv {

class RecordPositionLabel;
class Session;

// What a record screen tells its navigator when it opens.
struct RecordScreenSetup {
    QString rightsFunction;  // the function whose rights the operator has here
    QString selectFrom;
    QString order;
    QString numberingKind;
    QString queryTitle;
    QString banner;
    QString table;  // written by add, edit and delete, with its unique number column
    QString numberColumn;
    QString printKind;      // the template kind of the record's print
    bool fixedSize = true;  // master records keep their form's size; documents grow with their line grid
};

// The frame of every record screen (master records and documents): the title banner "UCGraphview1", the
// screen's body, the record position "UcShowPage1" and the navigator bar "ASDConFrmB1"; the operator's rights
// and printing through the record's template. Subclasses build their controls into body() and answer the
// bar's events through the handlers below, which the frame connects once.
class RecordScreen : public QWidget {
    Q_OBJECT
public:
    RecordScreen(Session& session, RecordScreenSetup setup, QWidget* parent = nullptr);

    RecordNavigatorBar* bar() const { return bar_; }
    RecordNavigator& navigator() const { return bar_->navigator(); }
    RecordPositionLabel* positionLabel() const { return position_; }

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
    // Asked before the current record is deleted; false keeps it. The frame deletes without asking.
    virtual bool confirmDelete() { return true; }

    Session& session() const { return session_; }
    const RecordScreenSetup& screenSetup() const { return setup_; }

    // The record position: as the bar says, or one further for a record being added.
    void showPosition(bool adding);
    // The current record's number as stored.
    QString currentNumber() const;
    // Prints the current record through its template kind.
    void printCurrent();

private:
    Session& session_;
    RecordScreenSetup setup_;
    QLabel* banner_;
    QWidget* body_;
    RecordPositionLabel* position_;
    RecordNavigatorBar* bar_;
};

}  // namespace jinlv
