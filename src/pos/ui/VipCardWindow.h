#pragma once

#include <QVector>
#include <QWidget>

#include "pos/VipCards.h"
#include "security/Rights.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace jinlv {

class Session;

// The VIP card register "Frmfzgbk" ("贵宾卡管理"): the card list and the fields of the selected card, with
// the buttons "(&T)首页" … "(&Q)退出". Adding, changing, deleting and printing follow the operator's rights
// on "贵宾卡管理".
class VipCardWindow : public QWidget {
    Q_OBJECT
public:
    explicit VipCardWindow(Session& session, QWidget* parent = nullptr);

    void selectRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void fillRow(int row, const VipCard& card);
    void emptyFields(bool keepCard);
    VipCard fields() const;
    void showCard(const VipCard& card);
    void add();
    void change();
    void remove();
    void navigate(int button);

    Session& session_;
    VipCards cards_;
    Rights rights_;
    QVector<VipCard> list_;
    QTableWidget* grid_;
    QVector<QLineEdit*> boxes_;  // Text1 … Text7
    QDateEdit* date_;
    QVector<QPushButton*> buttons_;
};

}  // namespace jinlv
