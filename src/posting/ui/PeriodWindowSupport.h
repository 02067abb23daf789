#pragma once

#include <QString>
#include <initializer_list>

#include "posting/ClosingProgress.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace jinlv {

class Session;

// What the period windows share: the progress bar a core service moves while it runs (the window keeps
// painting), the one-click backup and the backup written before an operation.

// Moves the bar and lets the window repaint; clicks and keys wait until the operation is over.
ClosingProgress ProgressInto(QProgressBar* bar);

// The bar "ProgressBar1" an operation moves from 0 to 100.
QProgressBar* MakeProgressBar(QWidget* parent);

// The button "备份数据": writes a backup into the data folder's backup/ and names the file in `fileLabel`.
QPushButton* MakeBackupButton(QWidget* parent, Session& session, QLabel* fileLabel);
// The label that names the last backup file (objectName "lblBackup").
QLabel* MakeBackupLabel(QWidget* parent);

// The lower part of a window that backs up before it works: the label of the last backup file, the bar, and a
// row with the button "备份数据" on the left and `buttons` on the right.
void AddBackupAndProgress(QVBoxLayout* layout, QWidget* window, Session& session, QLabel* backupFile,
                          QProgressBar* progress, std::initializer_list<QPushButton*> buttons);

// The backup written before an operation; when it cannot be written the operator is asked whether to go on
// without one. Returns false when the operation must not run.
bool BackUpBeforeWork(QWidget* parent, Session& session, const QString& reason, QLabel* fileLabel);

// The read-only note of the set-up and month-end windows: 楷体_GB2312 14.25 bold on pale yellow.
QTextEdit* MakeNote(QWidget* parent, const QString& text);

}  // namespace jinlv
