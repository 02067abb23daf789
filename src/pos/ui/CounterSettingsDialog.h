#pragma once

#include <QDialog>
#include <QVector>

class QLineEdit;

namespace jinlv {

class Database;

// The counter settings "frmxs_posfzsz" ("POS 辅助设置"): the texts the till shows and prints and the
// receipt's paper size. "设置(&S)" saves and closes; "&Q  退出" closes without saving.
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
};

}  // namespace jinlv
