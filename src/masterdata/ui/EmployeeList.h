#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QTableWidget;

namespace jinlv {

class Database;

// The employee list "职员列表" (objectName "FrmlistZY"): code, name and department of every employee. A click
// on a data row chooses it and closes; a click anywhere else closes without a choice.
class EmployeeList : public QDialog {
    Q_OBJECT
public:
    explicit EmployeeList(Database& db, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    // Code, name and department of the chosen row; nothing when the list closed without a choice or on the
    // empty row of an empty list.
    std::optional<QStringList> chosenRow() const { return chosen_; }
    void chooseRow(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTableWidget* grid_;
    std::optional<QStringList> chosen_;
};

}  // namespace jinlv
