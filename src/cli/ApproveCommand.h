#pragma once

#include <QStringList>

#include "store/StartOptions.h"

namespace jinlv::cli {

// approve KIND NUMBER [--user NAME] and unapprove KIND NUMBER [--user NAME]: the approval the document
// screens run, with the rights of the named operator (default "System"). Exit status 0 when done; 1 with the
// screen's message when refused; 2 for a wrong call.
int ApproveDocument(const QStringList& args, const StartOptions& options);
int UnapproveDocument(const QStringList& args, const StartOptions& options);

}  // namespace jinlv::cli
