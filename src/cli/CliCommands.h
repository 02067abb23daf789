#pragma once

#include <QStringList>

#include "store/StartOptions.h"

namespace jinlv::cli {

QString CommandSummary();
// Runs one command; returns the process exit code.
int Run(const QStringList& args, const StartOptions& options);

}  // namespace jinlv::cli
