#pragma once

#include <QDialog>
#include <QVector>

#include "security/GroupRights.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace jinlv {

class Database;

// The rights editor of one group: a grid of function names with their rights as "禁止", "可用" or "*".
// Add mode starts from the administrators' rows and creates a group; edit mode writes back into a group.
class GroupRightsDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };
    // In add mode `group` names the template group; in edit mode the group being edited.
    GroupRightsDialog(Database& db, Mode mode, const QString& group, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    // The grid as rows of values, in the order shown.
    QVector<GroupRightsRow> gridRows() const;
    // The name of the group that add mode created; empty otherwise.
    const QString& createdGroup() const { return created_; }

    void toggleCell(int row, int column);
    void addGroup();
    void saveGroup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGrid();

    Database& db_;
    Mode mode_;
    QString group_;
    QVector<GroupRightsRow> rows_;
    QString created_;
    QLineEdit* name_;
    QPushButton* add_;
    QPushButton* save_;
    QTableWidget* grid_;
};

}  // namespace jinlv
