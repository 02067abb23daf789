#pragma once

#include <QStringList>

#include "store/StartOptions.h"

namespace jinlv::cli {

// Period processing and backups from the command line. They ask nothing; the window asks.
// The four operations that change many ledger rows first write a backup into <data>/backup/ (skipped with
// --no-backup) and stop when it cannot be written.
int SetupBook(const QStringList& args, const StartOptions& options);
int CloseMonth(const QStringList& args, const StartOptions& options);
int ReverseClose(const QStringList& args, const StartOptions& options);
int RebuildLedgers(const QStringList& args, const StartOptions& options);
int TidyLedgers(const QStringList& args, const StartOptions& options);
int EmptyBook(const QStringList& args, const StartOptions& options);
int Backup(const QStringList& args, const StartOptions& options);
int Restore(const QStringList& args, const StartOptions& options);

}  // namespace jinlv::cli
