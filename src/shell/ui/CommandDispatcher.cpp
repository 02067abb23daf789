/*
 * Turns a menu function name into an opened screen. dispatch looks up the function's DispatchEntry
 * and, under RunReportingFailures, opens the screen as an MDI child, runs it modally, or runs a
 * report family's selection dialog followed by a report window. Each screen is built through
 * create, which uses the ScreenRegistry and sets the functionName property and any presets. host
 * then calls an optional loadScreen, emits screenCreated and wraps the screen in a ScreenWindow.
 * Child entries and openChild reuse an open window of the same form name; report windows do not.
 * Modal screens are deleted once they close, and report selections are read before deletion.
 */
#include "shell/ui/CommandDispatcher.h"

#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QVBoxLayout>
#include <functional>

#include "shell/ui/ReportFailures.h"
#include "shell/ui/ScreenRegistry.h"
#include "shell/ui/ScreenWindow.h"
#include "shell/ui/WindowArrangement.h"
#include "store/Database.h"
#include "store/Session.h"

namespace jinlv {

namespace {

// Looked up through the meta-object, so screens need no common base. A screen without a
// loadScreen() method is skipped. host, execModal and runReportFamily catch what it throws.
void callLoadScreen(QWidget* screen) {
    const QMetaObject* mo = screen->metaObject();
    if (mo->indexOfMethod("loadScreen()") >= 0)
        QMetaObject::invokeMethod(screen, "loadScreen", Qt::DirectConnection);
}

// Runs `onClose` when the watched screen closes itself (its own "退出" or "关闭" button), so that the frame
// around it closes too.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* screen, QObject* owner, std::function<void()> onClose)
        : QObject(owner), onClose_(std::move(onClose)) {
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // fired_ lets onClose run only on the first Close event; later ones pass by untouched.
        if (event->type() == QEvent::Close && !fired_) {
            fired_ = true;
            onClose_();
        }
        // The event is not consumed, so the close still reaches the screen.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClose_;
    bool fired_ = false;
};

}  // namespace

void BringForward(QMdiSubWindow* window) {
    // A null window is ignored.
    if (!window) return;
    if (window->isMinimized()) window->showNormal();
    if (QMdiArea* area = window->mdiArea()) area->setActiveSubWindow(window);
    window->raise();
}

// Parented to the area, so the dispatcher is destroyed with it.
CommandDispatcher::CommandDispatcher(Session& session, const ScreenRegistry& registry, QMdiArea* area,
                                     QWidget* dialogParent)
    : QObject(area), session_(session), registry_(registry), area_(area), dialogParent_(dialogParent) {}

void CommandDispatcher::dispatch(const QString& functionName, const QString& option) {
    const DispatchEntry* entry = FindDispatchEntry(functionName);
    // Unknown function names are ignored without a message.
    if (!entry) return;
    guarded([&] { dispatchEntry(*entry, option); });
}

void CommandDispatcher::guarded(const std::function<void()>& step) {
    // A screen that cannot open (its tables cannot be read, say) is reported, and the main window goes on.
    RunReportingFailures(dialogParent_, step);
}

void CommandDispatcher::dispatchEntry(const DispatchEntry& entry, const QString& option) {
    switch (entry.mode) {
        case ScreenMode::Child:
            // A child entry whose form is not registered does nothing, not even the size-group
            // reload.
            if (!registry_.has(entry.formName)) return;
            if (QMdiSubWindow* open = openWindowOf(entry.formName)) {
                BringForward(open);
            } else if (QWidget* screen = create(entry.formName, area_, entry.functionName, entry.presets)) {
                // openMaximized is a property the screen may set while it is constructed; when the
                // screen does not set it, it reads false.
                host(entry.formName, screen, screen->property("openMaximized").toBool());
            }
            // Runs after both opening and bringing forward, so the session's size groups are
            // re-read each time the entry is chosen.
            if (entry.reloadSizeGroups) session_.sizeGroups.LoadSizeGroups(session_.db());
            return;
        case ScreenMode::Modal:
            if (QWidget* screen = create(entry.formName, dialogParent_, entry.functionName, entry.presets))
                execModal(entry.formName, screen);
            return;
        case ScreenMode::ReportFamily:
            runReportFamily(entry, option);
            return;
    }
}

QMdiSubWindow* CommandDispatcher::openChild(const QString& formName, const QString& functionName) {
    // Same reuse rule as dispatchEntry, callable from code. Returns the existing or new window, or
    // null when creation failed or threw.
    if (QMdiSubWindow* open = openWindowOf(formName)) {
        BringForward(open);
        return open;
    }
    QMdiSubWindow* window = nullptr;
    guarded([&] {
        if (QWidget* screen = create(formName, area_, functionName, {}))
            window = host(formName, screen, screen->property("openMaximized").toBool());
    });
    return window;
}

void CommandDispatcher::openModal(const QString& formName, const QString& functionName) {
    guarded([&] {
        if (QWidget* screen = create(formName, dialogParent_, functionName, {})) execModal(formName, screen);
    });
}

QMdiSubWindow* CommandDispatcher::openWindowOf(const QString& formName) const {
    if (!area_) return nullptr;
    for (QMdiSubWindow* w : area_->subWindowList()) {
        auto* screenWindow = qobject_cast<ScreenWindow*>(w);
        // Hidden windows are skipped, so a hidden screen window that has not yet been destroyed
        // does not block a new instance.
        if (screenWindow && screenWindow->formName() == formName && !screenWindow->isHidden()) return w;
    }
    return nullptr;
}

QWidget* CommandDispatcher::create(const QString& formName, QWidget* parent, const QString& functionName,
                                   const QList<QPair<QByteArray, QVariant>>& presets) {
    if (!registry_.has(formName)) return nullptr;
    QWidget* screen = registry_.create(formName, session_, parent);
    if (!screen) return nullptr;
    screen->setProperty("functionName", functionName);
    // Presets are set after construction, so a screen sees them in loadScreen, not in its
    // constructor.
    for (const auto& [name, value] : presets) screen->setProperty(name.constData(), value);
    return screen;
}

QMdiSubWindow* CommandDispatcher::host(const QString& formName, QWidget* screen, bool maximized) {
    try {
        // If loading throws, the screen is deleted before it is hosted and the error goes on to
        // guarded, so nothing half-loaded stays in the area.
        callLoadScreen(screen);
    } catch (...) {
        delete screen;
        throw;
    }
    // Emitted before the screen is wrapped, so listeners get it loaded but not yet shown.
    Q_EMIT screenCreated(formName, screen);
    auto* window = new ScreenWindow(formName, screen);
    area_->addSubWindow(window);
    if (maximized) {
        window->showMaximized();
    } else {
        // Placed before show so that it appears at its final position.
        PlaceNewWindow(area_, window);
        window->show();
    }
    area_->setActiveSubWindow(window);
    return window;
}

void CommandDispatcher::showModal(const QString& formName, QWidget* screen) {
    callLoadScreen(screen);
    Q_EMIT screenCreated(formName, screen);
    if (auto* dialog = qobject_cast<QDialog*>(screen)) {
        dialog->exec();
        return;
    }
    // A plain widget registered for a modal entry runs inside a dialog of its own.
    QPointer<QWidget> guard(screen);
    // The frame lives on the stack and is destroyed when showModal returns.
    QDialog frame(dialogParent_);
    frame.setWindowTitle(screen->windowTitle());
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    // The watcher is owned by the frame and goes with it. When the screen closes itself, the frame
    // rejects and exec returns.
    new CloseWatcher(screen, &frame, [&frame] { frame.reject(); });
    frame.exec();
    // The caller still reads the screen's answers; it must outlive the frame.
    if (guard) {
        layout->removeWidget(screen);
        screen->hide();
        screen->setParent(nullptr);
    }
}

void CommandDispatcher::execModal(const QString& formName, QWidget* screen) {
    QPointer<QWidget> guard(screen);
    try {
        showModal(formName, screen);
    } catch (...) {
        // guard.data() is null if the screen deleted itself, and deleting null does nothing.
        delete guard.data();
        throw;
    }
    delete guard.data();
}

void CommandDispatcher::runReportFamily(const DispatchEntry& entry, const QString& option) {
    QList<QPair<QByteArray, QVariant>> presets = entry.presets;
    // Str_Cxmc carries the menu option to selection dialogs that take one.
    if (entry.report.takesOption) presets.append({"Str_Cxmc", option});
    QWidget* selection = create(entry.formName, dialogParent_, entry.functionName, presets);
    if (!selection) return;
    QPointer<QWidget> guard(selection);
    try {
        showModal(entry.formName, selection);
    } catch (...) {
        delete guard.data();
        throw;
    }
    // A selection that deleted itself counts as cancelled.
    if (!guard) return;
    // The answers are read as properties before the selection is deleted. confirmedFlag names the
    // flag property, and each handOver pair copies property from into preset to for the report
    // window.
    const bool confirmed = selection->property(entry.report.confirmedFlag.constData()).toBool();
    QList<QPair<QByteArray, QVariant>> handed;
    for (const auto& [from, to] : entry.report.handOver)
        handed.append({to, selection->property(from.constData())});
    delete selection;
    // When the selection was cancelled or the window form is not registered, nothing more opens.
    if (!confirmed || !registry_.has(entry.report.windowForm)) return;

    // Each confirmed selection opens a report window of its own, beside those already open (a daily report
    // and a customer summary of the same family side by side).
    if (QWidget* window = create(entry.report.windowForm, area_, entry.functionName, handed))
        host(entry.report.windowForm, window, true);
}

}  // namespace jinlv
