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

// The widths the grid's own layout gave its columns last (before any kept widths were put over them).
const char* const kOwnWidthsProperty = "jinlvOwnColumnWidths";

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

QVariantList widthsOf(const QTableView* grid) {
    const QHeaderView* header = grid->horizontalHeader();
    QVariantList widths;
    for (int c = 0; c < header->count(); ++c) widths << header->sectionSize(c);
    return widths;
}

void saveColumnWidths(const QTableView* grid) {
    const QString key = columnKeyOf(grid);
    const QVariantList widths = widthsOf(grid);
    if (key.isEmpty() || widths.isEmpty()) return;
    QVariant own = grid->property(kOwnWidthsProperty);
    if (!own.isValid()) own = widths;
    QSettings settings;
    settings.setValue(key + u"/widths"_qs, widths);
    settings.setValue(key + u"/own"_qs, own);
}

// Puts the kept widths over the grid's own, when the grid's own layout is still the one they were kept
// over: a layout changed since (other columns, widths changed in the table settings) keeps its own.
void applyColumnWidths(QTableView* grid) {
    const QString key = columnKeyOf(grid);
    if (key.isEmpty()) return;
    const QSettings settings;
    const QVariantList widths = settings.value(key + u"/widths"_qs).toList();
    if (widths.isEmpty() ||
        settings.value(key + u"/own"_qs).toList() != grid->property(kOwnWidthsProperty).toList())
        return;
    QHeaderView* header = grid->horizontalHeader();
    for (int c = 0; c < widths.size(); ++c) {
        const int width = widths[c].toInt();
        if (width > 0 && !header->isSectionHidden(c)) header->resizeSection(c, width);
    }
}

// Brings the kept widths back when the grid is shown, and keeps them when it is hidden.
class ColumnWidthKeeper : public QObject {
public:
    explicit ColumnWidthKeeper(QTableView* grid) : QObject(grid), grid_(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != grid_) return false;
        if (event->type() == QEvent::Show && !grid_->property(kOwnWidthsProperty).isValid()) {
            grid_->setProperty(kOwnWidthsProperty, widthsOf(grid_));
            applyColumnWidths(grid_);
        }
        if (event->type() == QEvent::Hide) saveColumnWidths(grid_);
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
}

void RestoreColumnWidths(QTableView* grid) {
    grid->setProperty(kOwnWidthsProperty, widthsOf(grid));
    // Only a grid on screen knows the screen it belongs to; one not yet shown is served when it is.
    if (grid->isVisible()) applyColumnWidths(grid);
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
