#pragma once

#include <QDialog>
#include <QVector>

class QComboBox;
class QLineEdit;

namespace jinlv {

class Database;

// The counter settings "frmxs_posfzsz" ("POS 辅助设置"): the texts the till shows and prints, the receipt's
// paper size and the printer receipts go to ("PDF 文件夹": a PDF per receipt in the receipts folder).
// "设置(&S)" saves and closes; "&Q  退出" closes without saving.
class CounterSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CounterSettingsDialog(Database& db, QWidget* parent = nullptr);

private:
    void save();

    Database& db_;
    QVector<QLineEdit*> texts_;
    QLineEdit* width_;
    QLineEdit* length_;
    QComboBox* printer_;
};

}  // namespace jinlv
