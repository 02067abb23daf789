#pragma once

#include <QStringList>

#include "store/StartOptions.h"

namespace jinlv::cli {

// report NAME [--layout …] [--from DATE] [--to DATE] [--period YYYYMM] [--category C] [--warehouse W]
// [--mode M] [--format csv|xlsx|pdf] [--out FILE]: builds a report of the desktop with its dialog's defaults
// and writes it (CSV to standard output when no file is named).
int RunReportCommand(const QStringList& args, const StartOptions& options);

}  // namespace jinlv::cli
