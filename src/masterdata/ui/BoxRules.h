#pragma once

#include <QList>
#include <QPair>
#include <functional>

#include "masterdata/TypedValueCheck.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace jinlv {

class RecordNavigator;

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
// Runs now the rules "on leaving" of every box inside `root`, as if each box had lost the focus: a save
// from the keyboard (Alt+S) leaves the focus where it was, and the rules must hold for what is saved.
void ApplyLeaveRules(QWidget* root);

// Gives the keyboard to the first box inside `root`, in tab order, that takes input (enabled, shown and not
// locked): where the operator types next after 添加 or 修改.
void FocusFirstOpenBox(QWidget* root);
// The same for a screen's blank record, once a new record is being added (not when a list is empty).
void FocusFirstOpenBoxWhenAdding(QWidget* root, const RecordNavigator& navigator);

// Checks the typed amounts and dates before a save. An amount with more than a number in it is stored as
// its leading number only after the operator agrees; a date that cannot be read is refused. Otherwise the
// focus goes to that box with its text selected (the text stays as typed) and the answer is false.
bool AcceptTypedValues(QWidget* screen, const QList<QPair<QWidget*, TypedValue>>& values);

}  // namespace BoxRules
}  // namespace jinlv
