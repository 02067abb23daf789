#pragma once

#include "docframe/ui/RecordScreen.h"
#include "masterdata/NumberProposal.h"
#include "masterdata/RecordFields.h"
#include "masterdata/RecordUsage.h"

namespace jinlv {

// What a master record screen tells its frame when it opens.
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

// The record screen of the goods, customer, supplier and employee screens: the number proposal and the delete
// question that names how many documents still use the record.
class MasterRecordScreen : public RecordScreen {
    Q_OBJECT
public:
    MasterRecordScreen(Session& session, MasterRecordSetup setup, QWidget* parent = nullptr);

    const NumberProposal& numbers() const { return numbers_; }

protected:
    const RecordScreenSetup& setup() const { return screenSetup(); }

    // The number box of a new record: the last hand-typed number or the counter's next one.
    QString proposedNumber() const;
    // The check step of a new record: refused (without a message) when no number was typed, otherwise the
    // fields and the number are handed to the store step; a kept proposal takes the counter's number there.
    // Returns the typed number to store, empty when the counter's number is taken.
    QString writeNewRecord(const QString& typedNumber, const FieldValues& fields);

    bool confirmDelete() override;

private:
    MasterRecordKind kind_;
    NumberProposal numbers_;
};

}  // namespace jinlv
