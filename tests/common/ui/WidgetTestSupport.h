#pragma once

#include <QString>
#include <ostream>

// Failure messages show texts as text rather than as code units.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <stdexcept>

namespace jinlv {

// Thrown when a test looks for a control that is not there: the test fails, naming the control, and the suite
// goes on with the next test instead of crashing on a null pointer.
struct MissingControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The child named `name` of type T; the test fails with the name when there is none.
template <class T>
T* control(const QObject* parent, const QString& name) {
    if (!parent) throw MissingControl("no window to look for " + name.toStdString() + " in");
    T* found = parent->findChild<T*>(name);
    if (!found)
        throw MissingControl("no " + std::string(std::remove_pointer_t<T>::staticMetaObject.className()) +
                             " named " + name.toStdString() + " in " + parent->objectName().toStdString());
    return found;
}
template <class T, class P>
T* control(const std::unique_ptr<P>& parent, const QString& name) {
    return control<T>(parent.get(), name);
}

}  // namespace jinlv
