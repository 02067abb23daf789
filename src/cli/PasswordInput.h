#pragma once

#include <QString>
#include <optional>

namespace jinlv::cli {

// The first line of a password file, its line end dropped; nothing, with the reason, when the file cannot be
// read.
std::optional<QString> ReadPasswordFile(const QString& file, QString* error);

// Whether standard input is a terminal a person types at.
bool StandardInputIsTerminal();

// Shows `prompt` on standard error and reads one line from the terminal with echo off; nothing when the input
// ends before a line.
std::optional<QString> AskPasswordOnTerminal(const QString& prompt);

}  // namespace jinlv::cli
