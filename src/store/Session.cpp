#include "store/Session.h"

#include "store/Database.h"

namespace jinlv {

Session::Session(Database& db, StartOptions options) : systemRows(db), db_(db), options_(std::move(options)) {
    context.DatabasePath = db.location();
}

void LoadLoginContext(Session& s) {
    if (!s.context.LoggedIn) return;
    LoadSystemParameters(s.context, s.systemRows);
    s.posSettingsRows.load(s.db());
    s.sizeGroups.LoadSizeGroups(s.db());
    s.companyRow = LoadCompanyRow(s.db());
}

QString MainWindowCaption(const Database& db) {
    const auto row = db.queryOne(u"SELECT SYSTEXT FROM SYSFZXX WHERE SYSID = ?"_qs, {u"帐本名称"_qs});
    return (row ? row->text(u"SYSTEXT"_qs).trimmed() : QString()) + u"锦履版"_qs;
}

}  // namespace jinlv
