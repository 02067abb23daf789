#include "shell/ui/WindowMemory.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>

namespace jinlv {

namespace {

const char* const kRestoredProperty = "jinlvColumnWidthsRestored";

// The screen a grid belongs to: the widget an MDI sub-window holds, else the grid's window.
QString screenNameOf(const QWidget* grid) {
    for (const QWidget* w = grid; w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget()) || w->isWindow()) return w->objectName();
    }
    return {};
}

QString columnKeyOf(const QTableView* grid) {
    const QString screen = screenNameOf(grid);
    if (screen.isEmpty() || grid->objectName().isEmpty()) return {};
    return u"columnWidths/%1/%2"_qs.arg(screen, grid->objectName());
}

void saveColumnWidths(const QTableView* grid) {
    const QString key = columnKeyOf(grid);
    if (key.isEmpty() || !grid->model()) return;
    const QHeaderView* header = grid->horizontalHeader();
    QVariantList widths;
    for (int c = 0; c < header->count(); ++c) widths << header->sectionSize(c);
    if (widths.isEmpty()) return;
    QSettings().setValue(key, widths);
}

// Brings the kept widths back when the grid is first shown, and keeps them when it is hidden.
class ColumnWidthKeeper : public QObject {
public:
    explicit ColumnWidthKeeper(QTableView* grid) : QObject(grid), grid_(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid_ && event->type() == QEvent::Show) RestoreColumnWidths(grid_);
        if (watched == grid_ && event->type() == QEvent::Hide) saveColumnWidths(grid_);
        return false;
    }

private:
    QTableView* grid_;
};

}  // namespace

void SaveWindowLayout(const QMainWindow* window) {
    QSettings settings;
    settings.setValue(u"windows/%1/geometry"_qs.arg(window->objectName()), window->saveGeometry());
    settings.setValue(u"windows/%1/state"_qs.arg(window->objectName()), window->saveState());
}

bool RestoreWindowLayout(QMainWindow* window) {
    const QSettings settings;
    const QByteArray geometry =
        settings.value(u"windows/%1/geometry"_qs.arg(window->objectName())).toByteArray();
    if (geometry.isEmpty() || !window->restoreGeometry(geometry)) return false;
    window->restoreState(settings.value(u"windows/%1/state"_qs.arg(window->objectName())).toByteArray());
    return true;
}

void RememberColumnWidths(QTableView* grid) {
    grid->installEventFilter(new ColumnWidthKeeper(grid));
    RestoreColumnWidths(grid);
}

void RestoreColumnWidths(QTableView* grid) {
    // Only a grid on screen knows the screen it belongs to.
    if (grid->property(kRestoredProperty).toBool() || !grid->isVisible()) return;
    const QString key = columnKeyOf(grid);
    if (key.isEmpty()) return;
    const QVariantList widths = QSettings().value(key).toList();
    QHeaderView* header = grid->horizontalHeader();
    if (widths.isEmpty() || widths.size() != header->count()) return;
    for (int c = 0; c < widths.size(); ++c) {
        const int width = widths[c].toInt();
        if (width > 0 && !header->isSectionHidden(c)) header->resizeSection(c, width);
    }
    grid->setProperty(kRestoredProperty, true);
}

QString LastExportFolder() {
    const QString kept = QSettings().value(u"lastExportFolder"_qs).toString();
    if (!kept.isEmpty() && QDir(kept).exists()) return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void RememberExportFolder(const QString& folder) {
    QSettings().setValue(u"lastExportFolder"_qs, folder);
}

}  // namespace jinlv
