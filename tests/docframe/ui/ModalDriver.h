#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace jinlv::test {

// Acts on the next modal dialog of type T as soon as it is shown (the test then continues after its exec()).
// Gives up quietly after a few seconds, so that a dialog that never opens fails the test's checks, not the
// run.
template <class T>
void WhenModal(std::function<void(T*)> act, int attemptsLeft = 300) {
    QTimer::singleShot(10, [act, attemptsLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(dialog);
            return;
        }
        if (attemptsLeft > 0) WhenModal<T>(act, attemptsLeft - 1);
    });
}

}  // namespace jinlv::test
