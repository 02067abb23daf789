#pragma once

#include <QString>

namespace jinlv {

// The name a server connection carries (application_name, seen in pg_stat_activity): the program's file
// name and this PC's host name, "jinlv@kasse-1" or "jinlv-cli@kasse-1".
QString ConnectionApplicationName();

}  // namespace jinlv
