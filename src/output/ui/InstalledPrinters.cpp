/*
 * ListInstalledPrinters calls a replaceable function kept in a function-local static.
 * ScopedPrinterList swaps a fixed list into it and puts back the previous function when destroyed,
 * so nested scopes unwind in reverse order.
 */
#include "output/ui/InstalledPrinters.h"

#include <QPrinterInfo>

namespace jinlv {
namespace {

InstalledPrinters FromPrintSystem() {
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

std::function<InstalledPrinters()>& source() {
    static std::function<InstalledPrinters()> list = FromPrintSystem;
    return list;
}

}  // namespace

InstalledPrinters ListInstalledPrinters() {
    return source()();
}

ScopedPrinterList::ScopedPrinterList(InstalledPrinters fixed) : previous_(source()) {
    source() = [fixed] { return fixed; };
}

ScopedPrinterList::~ScopedPrinterList() {
    source() = previous_;
}

}  // namespace jinlv
