#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace jinlv {

// The printers installed on this PC by name, and the name of the system's default one (empty when there is
// none).
struct InstalledPrinters {
    QStringList names;
    QString defaultName;
};

// What the print system lists now, or the fixed list a ScopedPrinterList put in its place.
InstalledPrinters ListInstalledPrinters();

// Puts a fixed list in place of the print system's while it lives (tests: an offscreen run has no printers).
class ScopedPrinterList {
public:
    explicit ScopedPrinterList(InstalledPrinters fixed);
    ~ScopedPrinterList();
    ScopedPrinterList(const ScopedPrinterList&) = delete;
    ScopedPrinterList& operator=(const ScopedPrinterList&) = delete;

private:
    std::function<InstalledPrinters()> previous_;
};

}  // namespace jinlv
