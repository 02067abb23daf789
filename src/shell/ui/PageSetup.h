#pragma once

class QPrinter;
class QWidget;

namespace jinlv {

// The page set-up ("页面设置": paper, orientation, margins) of a printer. A system printer gets the system's
// dialog; on a machine without one (output to PDF) the program's own dialog sets the same things, instead
// of the system dialog refusing to open. True when the operator confirmed.
bool ShowPageSetup(QPrinter* printer, QWidget* parent);

}  // namespace jinlv
