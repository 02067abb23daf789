#pragma once

#include <functional>

class QWidget;

namespace jinlv {

// Runs one step of a screen and shows a warning instead of letting a database or other failure escape into
// the event loop. False when the step failed.
bool RunReportingFailures(QWidget* parent, const std::function<void()>& step);

}  // namespace jinlv
