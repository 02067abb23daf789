#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace jinlv {

enum class ScreenMode {
    Child,         // a child window of the main window; the dispatcher returns at once
    Modal,         // a modal dialog; the dispatcher waits for it
    ReportFamily,  // a modal selection dialog, then, when it was confirmed, a child report window
};

// The second step of a report family: what the selection dialog hands to the report window.
struct ReportSteps {
    QString windowForm;                             // the report window
    QByteArray confirmedFlag;                       // the selection dialog's property that says "confirmed"
    QList<QPair<QByteArray, QByteArray>> handOver;  // selection property → report window property
    bool takesOption = false;                       // the option goes into the selection's Str_Cxmc
};

struct DispatchEntry {
    QString functionName;
    QString formName;  // the screen (for a report family: its selection dialog)
    ScreenMode mode = ScreenMode::Child;
    ReportSteps report;
    QList<QPair<QByteArray, QVariant>> presets;  // properties set on the screen before it loads
    bool reloadSizeGroups = false;               // rebuild the size-group tables after opening
};

// The whole table, in the order of the function names.
const QList<DispatchEntry>& DispatchTable();
// The entry of a function name; nullptr for names outside the table.
const DispatchEntry* FindDispatchEntry(const QString& functionName);
// Every form name the dispatcher and the main window's menus ask the screen registry for.
QStringList DispatchedFormNames();

}  // namespace jinlv
