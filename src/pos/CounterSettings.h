#pragma once

#include <QString>
#include <QStringList>

#include "pos/ReceiptDestination.h"

namespace jinlv {

class Database;

// The counter's settings as the settings dialog edits them: nine texts ("标题", "分店名称", "分店地址",
// "分店电话", "问候语", "结束语1" … "结束语4"), the receipt's width and length in millimetres and where
// receipts are printed.
struct CounterSettings {
    static QStringList textIds();

    QStringList texts;  // in the order of textIds(); a missing row leaves a null text
    QString width;      // "打印宽度", as a number text; null when missing
    QString length;     // "打印长度"
    ReceiptDestination destination;

    static CounterSettings read(const Database& db);
    // Saves in one transaction: the text rows that exist get their text (a blank one stored as one space),
    // missing text rows are not created; width, length and the destination are stored, their rows created
    // when missing (the destination's only when it is not the default printer, which no row means too).
    static void save(Database& db, const QStringList& texts, qint64 width, qint64 length,
                     const ReceiptDestination& destination);
};

}  // namespace jinlv
