#pragma once

#include <QString>

namespace jinlv {

// How a report grid is put on paper: what the output bar keeps for the life of its window and what the print
// dialogs edit. Margins are in millimetres.
struct PageSettings {
    bool tableStyle = true;  // "表格" (ruled table); false = "简报" (plain list)
    int marginTop = 10;
    int marginBottom = 20;  // printed as at least 20
    int marginLeft = 10;
    int marginRight = 10;
    QString title;     // Str_BT
    QString subtitle;  // Str_Fbt

    static constexpr int kMinimumBottomMargin = 20;
};

// A margin as typed into a box: its leading whole number ("12.7" → 12); text without one, or a negative
// number, gives 0.
int MarginFromText(const QString& text);

}  // namespace jinlv
