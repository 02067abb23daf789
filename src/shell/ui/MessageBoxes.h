#pragma once

#include <QString>
#include <functional>

#include "store/Notice.h"

class QWidget;

namespace jinlv {

// Every message box of the program goes through these two functions, so that the icon rules hold everywhere
// and widget tests can answer them without a modal loop.
void ShowMessage(QWidget* parent, NoticeIcon icon, const QString& text, const QString& title = {});
// A Yes/No question; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text, const QString& title = {},
              NoticeIcon icon = NoticeIcon::Question);

// Shows the notices that core routines send (installed once by the program).
void InstallMessageBoxNoticeHandler();

// Tests: while an answerer is installed no box is shown; it receives each message or question and, for a
// question, returns the answer (true = Yes).
using MessageAnswerer = std::function<bool(const Notice& notice, bool isQuestion)>;
class ScopedMessageAnswerer {
public:
    explicit ScopedMessageAnswerer(MessageAnswerer answerer);
    ~ScopedMessageAnswerer();

private:
    MessageAnswerer previous_;
};

}  // namespace jinlv
