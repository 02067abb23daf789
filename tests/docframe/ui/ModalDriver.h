#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace jinlv::test {

// Acts on the next modal dialog of type T as soon as it is shown (the test then continues after its exec()).
// Gives up quietly after a few seconds, so that a dialog that never opens fails the test's checks, not the
// run; setting the returned flag to false stops it earlier.
template <class T>
std::shared_ptr<bool> WhenModal(std::function<void(T*)> act, int attemptsLeft = 300,
                                std::shared_ptr<bool> alive = std::make_shared<bool>(true)) {
    QTimer::singleShot(10, [act, attemptsLeft, alive] {
        if (!*alive) return;
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *alive = false;
            act(dialog);
            return;
        }
        if (attemptsLeft > 0) WhenModal<T>(act, attemptsLeft - 1, alive);
    });
    return alive;
}

}  // namespace jinlv::test
