#pragma once

#include <QStringList>
#include <optional>

#include "security/Rights.h"

namespace jinlv::cli {

// The right a command needs: a function's row in the operator's group and one column of it.
struct CommandRight {
    QString function;  // "每月结转", or the function of the document kind, print kind or report named
    Right right = Right::Query;
};

// Whether the command acts for an operator (every command that reads or changes the books; not init).
bool ActsForOperator(const QString& command);

// The right the command needs for these words (the command's own, after the operator options were taken
// out). Nothing when the words name no kind or report the command knows; the command then refuses the call
// itself.
std::optional<CommandRight> RightOfCommand(const QString& command, const QStringList& words);

// "当前操作员无此权限（每月结转：查询）"
QString MissingRightText(const CommandRight& right);

}  // namespace jinlv::cli
