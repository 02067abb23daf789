#pragma once

#include <QDialog>
#include <QVector>

#include "settings/NumberingSettings.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace jinlv {

class Session;

// "单据编号设定" (FrmFz_DJBH): prefix, start value and counter of every numbering kind, and the system prefix
// that can be put in front of every kind at once.
class NumberingScreen : public QDialog {
    Q_OBJECT
public:
    explicit NumberingScreen(Session& session, QWidget* parent = nullptr);

    bool editing() const { return editing_; }

private:
    void reload(int select);
    void showKind(int index);
    void setEditing(bool editing);
    void setOrSave();
    void reinitialise();
    void applySystemValues();

    Session& session_;
    QVector<NumberingKind> kinds_;
    int current_ = -1;
    bool editing_ = false;
    QTreeWidget* list_;
    QGroupBox* frame_;
    QLineEdit* prefix_;
    QLineEdit* start_;
    QLineEdit* counter_;
    QPushButton* setButton_;
    QLineEdit* systemPrefix_;
    QLineEdit* systemNumber_;
};

}  // namespace jinlv
