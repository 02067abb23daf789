#pragma once

#include <QStringList>

#include "store/StartOptions.h"

namespace jinlv::cli {

// approve KIND NUMBER and unapprove KIND NUMBER: the approval the document screens run, for the operator the
// command line let in (--user, default "System"), who is written as the approver. Exit status 0 when done; 1
// with the screen's message when refused; 2 for a wrong call.
int ApproveDocument(const QStringList& args, const StartOptions& options, const QString& operatorName);
int UnapproveDocument(const QStringList& args, const StartOptions& options, const QString& operatorName);

}  // namespace jinlv::cli
