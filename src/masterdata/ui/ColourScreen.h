#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace jinlv {

class Session;

// "颜色分组" (FrmJcxxYs): the flat colour list. A colour that exists already is refused with "颜色已存在";
// after a delete the entry that took the deleted one's place is selected.
class ColourScreen : public QDialog {
    Q_OBJECT
public:
    explicit ColourScreen(Session& session, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QLineEdit* colourBox() const { return colour_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

private:
    void refresh();
    void addColour();
    void removeColour();

    Session& session_;
    QListWidget* list_;
    QLineEdit* colour_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* exit_;
};

}  // namespace jinlv
