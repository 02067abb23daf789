#pragma once

namespace jinlv {

// Loads Qt's own Simplified Chinese texts (standard buttons, file and print dialogs, tool tips of the
// print preview). Safe to call more than once; true when the translations were found.
bool InstallQtTranslations();

}  // namespace jinlv
