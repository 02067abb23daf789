#pragma once

#include <QString>

namespace jinlv {

// The files an installed program finds beside it: the delivered templates and the user guide under
// share/jinlv (the install's data folder, reached from the program's own folder the way `cmake --install`
// laid them out).

// The path of `relative` (e.g. "help/index.html") under the data folder of the install whose programs are in
// `programDir`; empty when there is no such file, as in a build folder.
QString InstalledFile(const QString& programDir, const QString& relative);
// The same for the running program.
QString InstalledFile(const QString& relative);

}  // namespace jinlv
