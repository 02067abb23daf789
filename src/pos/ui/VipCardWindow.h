#pragma once

#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "pos/VipCards.h"
#include "security/Rights.h"

class QDateEdit;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableWidget;

namespace jinlv {

class Session;

// The VIP card register "Frmfzgbk" ("贵宾卡管理"): the card list and the fields of the selected card, with
// the buttons "(&T)首页" … "(&Q)退出". Adding, changing, deleting and printing follow the operator's rights
// on "贵宾卡管理". The card prints through the fixed template "rptposgbk", limited to the card shown.
class VipCardWindow : public QWidget {
    Q_OBJECT
public:
    explicit VipCardWindow(Session& session, QWidget* parent = nullptr);

    ~VipCardWindow() override;

    void selectRow(int row);
    // The printer "(&P)打印" prints the card on (the default printer; set an output file to print into a
    // PDF).
    QPrinter& printer() { return *printer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reload();
    void fillRow(int row, const VipCard& card);
    void emptyFields(bool keepCard);
    VipCard fields() const;
    void showCard(const VipCard& card);
    // Runs a write of the register; a refusal or a failure of the store is shown. Returns whether it was
    // written.
    bool written(const std::function<Outcome()>& write);
    void add();
    void change();
    void remove();
    void navigate(int button);
    void printCard();

    Session& session_;
    VipCards cards_;
    Rights rights_;
    QVector<VipCard> list_;
    QTableWidget* grid_;
    QVector<QLineEdit*> boxes_;  // Text1 … Text7
    QDateEdit* date_;
    QVector<QPushButton*> buttons_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace jinlv
