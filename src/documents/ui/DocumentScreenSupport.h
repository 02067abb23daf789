#pragma once

#include <QString>
#include <functional>

#include "documents/DocumentKind.h"
#include "store/Outcome.h"

class QLabel;
class QWidget;

namespace jinlv {

class RecordNavigator;
class RecordPositionLabel;
class Session;

// Pieces the document screens share.

// The title of the banner "UCGraphview1".
void ShowBannerTitle(QWidget* screen, const QString& title);
// The document number shown at the banner's right: "№:" and the number, in the label "UCGraphview1DH".
QLabel* NewBannerNumber(QWidget* parent);
void ShowPosition(RecordPositionLabel* label, int current, int sum);
// A refused save: the message shown, the navigator told to refuse it (the screen stays in adding or editing).
// Returns whether the save may go on.
bool RefuseUnless(RecordNavigator& navigator, const Outcome& outcome);
// Closes the child window that holds the screen (or the screen itself).
void CloseScreen(QWidget* screen);

// "审核" / "退单" of a document screen: the operator's approval right ("当前操作员无此权限"), a document in
// the list ("未核记录已空" / "已核记录已空"), then the approval service with its own checks; a refusal or a
// failure of the store is shown, success reloads the list.
void ApproveFromScreen(Session& session, DocumentKind kind, const QString& rightsFunction,
                       RecordNavigator& navigator, bool approve, const std::function<void()>& reload);

}  // namespace jinlv
