#pragma once

namespace jinlv {

class Database;

// Upgrade step to version 4: the table of print templates shared through a server database
// (SysPrintTemplate: PrintName, TemplateText), empty; the templates come into it from the data
// folder's files when they are first printed or saved on a server. Runs inside the upgrade's transaction;
// portable SQL.
void CreatePrintTemplateTable(Database& db);

}  // namespace jinlv
