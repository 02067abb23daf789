#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

namespace jinlv {

class Session;

// How the screens of every area become known to the command dispatcher. Each area registers a factory per
// screen under the screen's old form name (e.g. "FrmFz_DJBH"); the dispatcher's table maps function names to
// those screens and decides whether a screen opens as a child window or modally. A screen that is not
// registered does nothing.
//
// A factory returns a new widget parented to `parent`: a QDialog for screens the dispatcher shows modally,
// any QWidget for child windows (the dispatcher wraps it in a QMdiSubWindow).
// The form names the dispatcher asks for, and what it hands a screen before showing it (the properties
// "functionName", "JQBH", "Str_Cxmc", a report family's hand-over values, then a call of a Q_INVOKABLE
// loadScreen() when the screen has one), are listed at the top of shell/ui/DispatchTable.cpp.
// A child screen that wants to open maximised sets the property "openMaximized" to true.
using ScreenFactory = std::function<QWidget*(Session& session, QWidget* parent)>;

class ScreenRegistry {
public:
    void add(const QString& screenName, ScreenFactory factory) {
        factories_.insert(screenName, std::move(factory));
    }
    bool has(const QString& screenName) const { return factories_.contains(screenName); }
    QWidget* create(const QString& screenName, Session& session, QWidget* parent) const {
        const auto it = factories_.constFind(screenName);
        return it == factories_.constEnd() ? nullptr : it.value()(session, parent);
    }

private:
    QHash<QString, ScreenFactory> factories_;
};

// One registration function per area, each defined in that area's ui folder.
void RegisterSecurityScreens(ScreenRegistry& registry);
void RegisterMasterDataScreens(ScreenRegistry& registry);
void RegisterDocFrameScreens(ScreenRegistry& registry);
void RegisterDocumentScreens(ScreenRegistry& registry);
void RegisterPostingScreens(ScreenRegistry& registry);
void RegisterPosScreens(ScreenRegistry& registry);
void RegisterReportScreens(ScreenRegistry& registry);
void RegisterOutputScreens(ScreenRegistry& registry);
void RegisterSettingsScreens(ScreenRegistry& registry);

// Every area's screens.
inline void RegisterAllScreens(ScreenRegistry& registry) {
    RegisterSecurityScreens(registry);
    RegisterMasterDataScreens(registry);
    RegisterDocFrameScreens(registry);
    RegisterDocumentScreens(registry);
    RegisterPostingScreens(registry);
    RegisterPosScreens(registry);
    RegisterReportScreens(registry);
    RegisterOutputScreens(registry);
    RegisterSettingsScreens(registry);
}

}  // namespace jinlv
