#pragma once

#include <QStringList>

#include "store/Outcome.h"
#include "store/StartOptions.h"

namespace jinlv::cli {

// Who a command acts for: --user NAME (default "System") and --password-file FILE. A password is never
// taken from the command line.
struct OperatorOptions {
    QString user;
    QString passwordFile;
};

// Takes --user NAME, --user=NAME, --password-file FILE and --password-file=FILE out of a command's words.
// False, with the reason, for a wrong call: an option without its value, or a password on the command line.
bool TakeOperatorOptions(QStringList& words, OperatorOptions& options, QString* error);

// Lets the operator in as the desktop login does and checks the command's right, before the command touches
// anything: the password comes from the password file, or is asked on the terminal (standard input) without
// echo; an operator without a password is not asked. The refusal names the reason or the missing right. The
// connection it opens is closed again when it returns.
Outcome AdmitOperator(const StartOptions& start, const OperatorOptions& options, const QString& command,
                      const QStringList& words);

}  // namespace jinlv::cli
