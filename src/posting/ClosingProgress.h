#pragma once

#include <functional>

namespace jinlv {

// How far a period operation has come, 0–100. Called between the statements of the operation's transaction,
// so a window can move its progress bar and keep painting; it must not touch the database.
using ClosingProgress = std::function<void(int percent)>;

}  // namespace jinlv
