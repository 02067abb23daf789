#pragma once

#include <QString>

#include "store/Clock.h"
#include "store/CompanyRow.h"
#include "store/LoginContext.h"
#include "store/PosSettingsRows.h"
#include "store/SizeGroupTables.h"
#include "store/StartOptions.h"
#include "store/SystemParameters.h"

namespace jinlv {

class Database;

// What the screens share for the whole run: the connection, the login context, the three held row sets and
// the size-group tables. The shell owns one; screens and services get it passed in.
class Session {
public:
    Session(Database& db, StartOptions options);

    Database& db() { return db_; }
    const StartOptions& options() const { return options_; }

    LoginContext context;
    // Today's date and the time for every screen of the session.
    Clock clock;
    SystemParameters systemRows;
    CompanyRecord companyRow;
    PosSettingsRows posSettingsRows;
    SizeGroupTables sizeGroups;

private:
    Database& db_;
    StartOptions options_;
};

// The data steps of the main window's load: parameters, counter settings, size groups and the company row
// (added empty when missing). Runs only when an operator is logged in.
void LoadLoginContext(Session& session);

// The main window's caption: the account-book name followed by "锦履版".
QString MainWindowCaption(const Database& db);

}  // namespace jinlv
