#pragma once

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace jinlv {

// The character limits and text rules of the record screens' boxes. A rule "on leaving" runs when the box
// loses the focus; a typed limit runs on every change.
namespace BoxRules {

// Runs `action` each time the widget loses the focus.
void OnLeave(QWidget* box, std::function<void()> action);
void CutOnLeave(QLineEdit* box, int limit);
void CutOnLeave(QPlainTextEdit* box, int limit);
void CutWhileTyping(QLineEdit* box, int limit);
// The box keeps only the number its first six characters begin with.
void PostalCodeOnLeave(QLineEdit* box);
// The whole text is selected whenever the box receives the focus.
void SelectAllOnFocus(QLineEdit* box);

}  // namespace BoxRules
}  // namespace jinlv
