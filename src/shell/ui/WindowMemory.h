#pragma once

#include <QString>

class QMainWindow;
class QTableView;

namespace jinlv {

// What the screens remember between runs on this PC (QSettings): the main window's size, place and bars, the
// column widths of a grid, and the folder of the last export.

// Keeps the window's geometry and state; brings them back. False when nothing was kept yet.
void SaveWindowLayout(const QMainWindow* window);
bool RestoreWindowLayout(QMainWindow* window);

// Keeps the column widths of `grid` whenever it is hidden (its window closes), under the names of its screen
// (the window, or the screen inside an MDI sub-window) and of the grid, which both need an objectName.
// The kept widths come back when the grid is shown, and each time the grid's own layout, which calls
// RestoreColumnWidths after setting its widths, is the one they were kept over; a layout changed since (other
// columns, widths changed in the table settings) keeps its own widths.
void RememberColumnWidths(QTableView* grid);
void RestoreColumnWidths(QTableView* grid);

// The folder of the last export, or the documents folder.
QString LastExportFolder();
void RememberExportFolder(const QString& folder);

}  // namespace jinlv
