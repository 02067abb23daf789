#pragma once

#include <QString>
#include <optional>

#include "store/Outcome.h"

namespace jinlv {

class Database;

// A print template's text and where it came from, for messages: the file's path, or the table's row.
struct TemplateSource {
    QString text;
    QString origin;
};

// Whether the database keeps the shop's print templates (SysPrintTemplate): a server's, which every PC of
// the shop prints through. A database file on one PC does not; its templates are the data folder's files.
bool SharesTemplates(const Database& db);

// The one way a template is read, by the path of its file in the data folder's report/ folder. On a server
// the table's row of that file name comes first; when the table holds none, the file is read and, when it
// parses, stored in the table for every PC (a row another PC stored meanwhile wins). On SQLite, and as the
// fallback when the server cannot be read, the file. A template found nowhere, or a file that cannot be read,
// is told to the operator (naming the file) and gives nothing.
std::optional<TemplateSource> ReadTemplate(Database& db, const QString& templatePath);

// Stores an edited template's text in the table for every PC when the database is a server's, replacing the
// one there; on SQLite nothing is stored (the file is the template). Refused with the reason when it cannot
// be written.
Outcome SaveSharedTemplate(Database& db, const QString& fileName, const QString& text);

// The same for an edited template file chosen in the template window: its text stored under its file name.
// An unreadable file is refused naming it.
Outcome ShareTemplateFile(Database& db, const QString& filePath);

}  // namespace jinlv
