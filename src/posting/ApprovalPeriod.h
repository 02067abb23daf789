#pragma once

#include <QDate>
#include <QString>

namespace jinlv {

class Database;

// The open accounting period as approval checks it.
struct ApprovalPeriod {
    QDate start;
    QDate end;
    int month = 0;

    bool contains(const QDate& date) const;
    // "开票日期不在当前的会计期间内 ", two line breaks, "当前会计期间（month）的范围：", a line break,
    // "start 至 end" (yyyy/mm/dd).
    QString outsideMessage() const;
};

// The open period read from SYSFZXX now, not from a copy held since login: inside a write transaction on the
// server the parameter row stays locked against a month-end closing until the transaction ends.
ApprovalPeriod ReadApprovalPeriod(const Database& db);

}  // namespace jinlv
