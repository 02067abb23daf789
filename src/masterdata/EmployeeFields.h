#pragma once

#include <QDate>
#include <QString>

#include "masterdata/RecordFields.h"

namespace jinlv {

// What the employee screen holds for one employee, as entered. An invalid date stands for an empty date box.
struct EmployeeEntry {
    QString name;
    bool male = false;
    QDate birthDate;
    QDate joinedDate;
    QDate leftDate;
    QString department;
    QString position;
    QString salary;  // read as its leading number
    QString bonus;   // read as its leading number
    QString postalCode;
    QString telephone;
    QString mobile;
    QString homeAddress;
    QString identityCard;
    QString profile;
    QString photoPath;
};

// The Jcxxzy columns written on a save, new or edited, the number aside. An empty date, department or
// position is not written, so an edit with an emptied box keeps what was stored.
FieldValues EmployeeFieldsToWrite(const EmployeeEntry& entry);

}  // namespace jinlv
