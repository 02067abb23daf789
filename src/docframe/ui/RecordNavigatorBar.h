#pragma once

#include <QWidget>
#include <array>

#include "docframe/RecordNavigator.h"

class QPushButton;

namespace jinlv {

class Database;

// The navigator bar at the foot of every record screen (objectName "ASDConFrmB1"): ten buttons "Command1(0)"
// to "Command1(9)" over a RecordNavigator. The screen sets the navigator's settings and events, then calls
// C_IniConFrm(). The query button opens the record query list; the exit button closes the screen holding the
// bar.
class RecordNavigatorBar : public QWidget {
    Q_OBJECT
public:
    explicit RecordNavigatorBar(Database& db, QWidget* parent = nullptr);

    RecordNavigator& navigator() { return nav_; }
    NavigatorEvents& events() { return nav_.events; }
    QPushButton* button(int index) const { return buttons_.at(index); }

    // Opens the list; a failed query is told to the operator and gives false.
    bool C_IniConFrm();
    // Presses a button as a click would (errors are told to the operator).
    void press(int index);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void closeScreen();
    std::optional<NavigatorQueryChoice> runQueryList(const NavigatorQuery& query);

    RecordNavigator nav_;
    std::array<QPushButton*, RecordNavigator::ButtonCount> buttons_{};
};

}  // namespace jinlv
