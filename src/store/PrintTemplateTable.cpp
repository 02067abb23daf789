#include "store/PrintTemplateTable.h"

#include "store/Database.h"

namespace jinlv {

void CreatePrintTemplateTable(Database& db) {
    // As the delivered schema declares it.
    db.exec(
        u"CREATE TABLE IF NOT EXISTS SysPrintTemplate ("
        "PrintName TEXT NOT NULL PRIMARY KEY, "
        "TemplateText TEXT NOT NULL)"_qs);
}

}  // namespace jinlv
