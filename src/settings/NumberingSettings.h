#pragma once

#include <QString>
#include <QVector>

namespace jinlv {

class Database;
class SystemParameters;

// One numbering kind (SysFzBh) as the numbering screen lists it.
struct NumberingKind {
    int LB = 0;
    QString BHMC;
    QString QZ;
    QString QZMC;    // prefix
    double QCZ = 0;  // start value minus one
    double BHZ = 0;  // the last number given
};

// The three boxes of the screen's frame: "  前缀：", "起始值：", "当前值：".
struct NumberingBoxes {
    QString prefix;
    QString start;
    QString current;
};

// Every kind, ordered by LB, BHMC, QZ.
QVector<NumberingKind> LoadNumberingKinds(const Database& db);
// Prefix, start value (QCZ + 1) and current counter of a kind.
NumberingBoxes BoxesOfKind(const NumberingKind& kind);

// Stores the boxes for the kind: prefix as typed, QCZ = the number in the start box − 1 (a start that is not
// a number counts as 0), BHZ = the current box. A current value that is not a whole number ≥ 0 is refused:
// the returned text says why and nothing is written. Empty text when stored.
QString SaveNumberingKind(Database& db, const QString& kind, const NumberingBoxes& boxes);

// Every kind's prefix becomes its code and its counter its start value, in one statement.
void ReinitialiseNumbering(Database& db);

// Every kind's prefix becomes the trimmed system prefix followed by its code and its counter the number in
// `systemNumber` (0 when none); the system prefix is kept in "系统识别" (a single blank when empty).
// One transaction.
void ApplySystemNumbering(Database& db, SystemParameters& systemRows, const QString& systemPrefix,
                          const QString& systemNumber);

// The system prefix the screen shows: "系统识别" when it holds text, otherwise empty.
QString SystemNumberingPrefix(const SystemParameters& systemRows);

// The leading number of a text as the old forms read boxes: " 12ab" → 12, "ab" → 0.
double LeadingNumber(const QString& text);

}  // namespace jinlv
