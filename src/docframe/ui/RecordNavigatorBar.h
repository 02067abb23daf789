#pragma once

#include <QWidget>
#include <array>

#include "docframe/RecordNavigator.h"

class QPushButton;

namespace jinlv {

class Database;
class WaitIndicator;

// The navigator bar at the foot of every record screen (objectName "ASDConFrmB1"): ten buttons "Command1(0)"
// to "Command1(9)" over a RecordNavigator. The query button opens the record query list; the exit button
// closes the screen holding the bar (its child window, or its window).
//
// A screen wires it once and opens it:
//   auto& nav = bar->navigator();
//   nav.setRights(Rights(db, operatorName, u"客户"_qs));
//   nav.Str_SelectFrom = u" SELECT JcxxKh.* FROM JcxxKh"_qs;
//   nav.setStr_Where(WhereClause());
//   nav.Str_Order = u"  ORDER BY JcxxKh.KHBH "_qs;
//   nav.setNumberingKind(u"KH"_qs);
//   nav.Str_Cxmc = u"客户信息查询"_qs;
//   nav.setTable(u"JcxxKh"_qs, u"KHBH"_qs);         // the table written and its unique key
//   bar->events().ShowFields = [this] { ... nav.C_RS().current() ... };
//   bar->events().SaveFields = [this] {
//       if (name->text().isEmpty()) { ShowMessage(this, ..., tr("名称不能为空")); nav.refuseSave(); return; }
//       nav.takeNumberOnSave();
//       nav.C_RS().setField(u"KHMC"_qs, name->text()); ...
//   };
//   bar->C_IniConFrm();
// Handlers run with no transaction open (they may ask and tell the operator) and may throw DbError; the bar
// tells the operator.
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
    WaitIndicator* wait_;
    std::array<QPushButton*, RecordNavigator::ButtonCount> buttons_{};
};

}  // namespace jinlv
