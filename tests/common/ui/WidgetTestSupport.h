#pragma once

#include <QString>
#include <ostream>

// Failure messages show texts as text rather than as code units.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
