#include "shell/ui/TitleWidth.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

namespace jinlv {

namespace {
// The window's icon and the minimise, maximise and close buttons, with the gaps between them.
constexpr int kTitleBarExtras = 150;
}  // namespace

int TitleWidth(const QWidget* window) {
    // Title bars often use a larger or bolder face than the window's own text.
    const int text = window->fontMetrics().horizontalAdvance(window->windowTitle());
    return text * 6 / 5 + kTitleBarExtras;
}

void KeepTitleVisible(QWidget* window) {
    QLayout* layout = window->layout();
    if (!layout) {
        window->setMinimumWidth(qMax(window->minimumWidth(), TitleWidth(window)));
        return;
    }
    auto* spacer = new QSpacerItem(TitleWidth(window), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}

}  // namespace jinlv
