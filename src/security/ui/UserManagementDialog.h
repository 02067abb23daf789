#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace jinlv {

class Database;

// User management: the groups with their operators in a tree, and the buttons that maintain them. Which
// buttons are enabled follows the selected node (a group or an operator).
class UserManagementDialog : public QDialog {
    Q_OBJECT
public:
    explicit UserManagementDialog(Database& db, QWidget* parent = nullptr);

    // Rebuilds the tree from the tables and selects its first node.
    void rebuildTree();
    QTreeWidget* tree() const { return tree_; }

    void addGroup();
    void editGroup();
    void deleteGroup();
    void addOperator();
    void deleteOperator();
    void changePassword();

private:
    void selectionChanged();
    // The selected group node, or the group of the selected operator; nullptr when nothing is selected.
    QTreeWidgetItem* selectedGroupItem() const;
    bool operatorSelected() const;

    Database& db_;
    QTreeWidget* tree_;
    QPushButton* addGroup_;
    QPushButton* editGroup_;
    QPushButton* deleteGroup_;
    QPushButton* addOperator_;
    QPushButton* deleteOperator_;
    QPushButton* changePassword_;
};

}  // namespace jinlv
