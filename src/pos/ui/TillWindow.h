#pragma once

#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>

#include "pos/PosCatalogue.h"
#include "pos/PosReceipt.h"
#include "pos/PosRights.h"
#include "pos/ReceiptLayout.h"
#include "store/Outcome.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTimer;

namespace jinlv {

class Session;

// The till "FrmXs_Pos" (零售窗口): the cashier keys or scans goods codes, picks colour and size, sets
// quantities and discounts, takes payment on the payment display and prints the receipt, all from the
// keyboard. Every figure comes from the receipt in core; completion stores and posts it there.
class TillWindow : public QWidget {
    Q_OBJECT
public:
    explicit TillWindow(Session& session, QWidget* parent = nullptr);

    const PosReceipt& receipt() const { return receipt_; }
    // Where receipts go when the counter settings say "PDF 文件夹", or no printer is installed: a PDF per
    // receipt in this folder, told in the status line.
    QString receiptFolder;
    // How a completed receipt is printed on the printer named (the counter settings' printer).
    std::function<Outcome(const ReceiptLayout&, const QString& printerName)> printer;
    // The last receipt completed, as laid out for printing (empty texts before the first).
    const ReceiptLayout& lastReceipt() const { return lastLayout_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void newReceipt();
    void refresh();
    void clearInput();
    bool inputKey(int key, Qt::KeyboardModifiers modifiers);
    void colourKey(int key, Qt::KeyboardModifiers modifiers);
    void sizeKey(int key, Qt::KeyboardModifiers modifiers);
    void listKey(QListWidget* list, int key, Qt::KeyboardModifiers modifiers);
    void lookUpGoods();
    void colourChosen(const QString& colour);
    void addLine(const QString& size);
    void pay();
    void complete();
    void printReceipt(const QString& number);
    void vipCard();
    void salesperson();
    void nextCurrency();
    void toggleMode();
    void pickGoods();
    void openSettings();
    bool allowed(bool right);
    void tick();

    Session& session_;
    PosCatalogue catalogue_;
    PosReceipt receipt_;
    PosRights rights_;
    ReceiptSettings settings_;
    QVector<PosCurrency> currencies_;
    int currency_ = -1;
    QStringList colours_;
    QStringList sizes_;
    std::optional<PosGoods> goods_;
    ReceiptLayout lastLayout_;

    QTableWidget* grid_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QLineEdit* size_ = nullptr;
    QCheckBox* colourTick_ = nullptr;
    QListWidget* colourList_ = nullptr;
    QListWidget* sizeList_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* titleShadow_ = nullptr;
    QLabel* cashier_ = nullptr;
    QLabel* salespersonCode_ = nullptr;
    QLabel* salespersonName_ = nullptr;
    QLabel* number_ = nullptr;
    QLabel* mode_ = nullptr;
    QLabel* card_ = nullptr;
    QLabel* currencyName_ = nullptr;
    QLabel* currencyRate_ = nullptr;
    QLabel* quantity_ = nullptr;
    QLabel* gross_ = nullptr;
    QLabel* discount_ = nullptr;
    QLabel* net_ = nullptr;
    QLabel* paid_ = nullptr;
    QLabel* change_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* clock_ = nullptr;
    QLabel* status_ = nullptr;  // what became of the last receipt
    QTimer* timer_ = nullptr;
};

}  // namespace jinlv
