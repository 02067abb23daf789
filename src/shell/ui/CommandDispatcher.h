#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "shell/ui/DispatchTable.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace jinlv {

class Session;
class ScreenRegistry;

// Opens the screen for a function name: child windows in the main window's area, dialogs modally, and the
// report families in their two steps. It checks no rights; a guarded screen reads its own when it opens. A
// name outside the table, or a screen no area has registered, does nothing. A second request for a child
// screen that is still open brings the open one forward instead of opening another copy.
class CommandDispatcher : public QObject {
    Q_OBJECT
public:
    CommandDispatcher(Session& session, const ScreenRegistry& registry, QMdiArea* area,
                      QWidget* dialogParent);

    void dispatch(const QString& functionName, const QString& option = {});

    // Opens a registered screen by its form name, outside the table (menu items that use another mode).
    QMdiSubWindow* openChild(const QString& formName, const QString& functionName = {});
    void openModal(const QString& formName, const QString& functionName = {});

    // The open child window of a form, if any.
    QMdiSubWindow* openWindowOf(const QString& formName) const;

Q_SIGNALS:
    // A screen was created and is about to be shown (tests and diagnostics).
    void screenCreated(const QString& formName, QWidget* screen);

private:
    void dispatchEntry(const DispatchEntry& entry, const QString& option);
    void guarded(const std::function<void()>& step);
    QWidget* create(const QString& formName, QWidget* parent, const QString& functionName,
                    const QList<QPair<QByteArray, QVariant>>& presets);
    QMdiSubWindow* host(const QString& formName, QWidget* screen, bool maximized);
    // Shows a screen modally; it still exists afterwards unless it deleted itself.
    void showModal(const QString& formName, QWidget* screen);
    void execModal(const QString& formName, QWidget* screen);
    void runReportFamily(const DispatchEntry& entry, const QString& option);

    Session& session_;
    const ScreenRegistry& registry_;
    QPointer<QMdiArea> area_;
    QPointer<QWidget> dialogParent_;
};

// Brings a child window to the front, restoring it when it was minimised.
void BringForward(QMdiSubWindow* window);

}  // namespace jinlv
