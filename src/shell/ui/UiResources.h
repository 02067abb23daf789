#pragma once

#include <QString>
#include <QUrl>

namespace jinlv {

// Makes the pictures and the bundled user guide of the widget library available (a static library keeps its
// resources only when they are asked for by name). Safe to call more than once.
void InitUiResources();

// The user guide: an installed program's share/jinlv/help/index.html; otherwise (a build folder) the bundled
// guide, written into the data folder's "help" folder so the desktop's browser can open it, or into the
// temporary folder when the data folder cannot be written.
QUrl UserGuideUrl(const QString& dataDir);

}  // namespace jinlv
