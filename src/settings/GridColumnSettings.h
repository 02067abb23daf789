#pragma once

#include <QString>
#include <QVector>

namespace jinlv {

class Database;

// One column of a document kind's line grid (SysFzLM). Only columns whose State is True are offered for
// setting.
struct GridColumnRow {
    int LM = 0;
    QString LMMC;
    bool State = false;
    bool SHOW = false;  // shown
    bool ENTR = false;  // the Enter key stops in it
    int Width = 0;
};

// The columns of the kind whose State is True, in LM order.
QVector<GridColumnRow> LoadGridColumns(const Database& db, const QString& kind);

// Clicks on the "显示" and "回车" cells of listed column `index`. A column stops the Enter key only when
// shown: hiding it clears its Enter stop, and setting the stop shows it. The first column cannot be changed.
void ToggleColumnShown(QVector<GridColumnRow>& columns, int index);
void ToggleColumnEnter(QVector<GridColumnRow>& columns, int index);

// Stores SHOW and ENTR of the listed columns (widths are not changed), in one transaction.
void SaveGridColumns(Database& db, const QString& kind, const QVector<GridColumnRow>& columns);

}  // namespace jinlv
