#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>

// Failure messages show texts as text rather than as code units.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace jinlv::test {

// Widget tests drive modal dialogs (exec()) from inside their own event loop: the action runs once the next
// modal window other than the one active now is shown. Schedule it before the call that opens the dialog; an
// action may schedule the next one for a dialog opened from inside.
void WhenModalShown(std::function<void(QWidget* modal)> action);

// Typed convenience: finds the dialog as T (the test fails when the modal window is something else).
template <class T>
void WhenDialogShown(std::function<void(T* dialog)> action) {
    WhenModalShown([action](QWidget* w) {
        T* typed = qobject_cast<T*>(w);
        if (!typed) {
            ADD_FAILURE() << "unexpected modal window " << w->metaObject()->className() << " "
                          << w->objectName().toStdString();
            w->close();
            return;
        }
        action(typed);
    });
}

}  // namespace jinlv::test
