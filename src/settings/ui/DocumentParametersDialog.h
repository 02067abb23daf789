#pragma once

#include <QDialog>

#include "settings/DocumentParameters.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace jinlv {

class Database;

// "单据参数设置" (FrmFzConCs): the price level, tax rate, discount and tax-inclusive flag a document kind
// proposes for new lines. Opened by the line grid, which reloads its settings when saved() is true (Bo_Save).
class DocumentParametersDialog : public QDialog {
    Q_OBJECT
public:
    DocumentParametersDialog(Database& db, const QString& kind, QWidget* parent = nullptr);

    bool saved() const { return saved_; }

private:
    void save();

    Database& db_;
    QString kind_;
    DocumentParameters parameters_;
    QComboBox* priceLevel_;
    QComboBox* warehouse_;
    QLineEdit* taxRate_;
    QLineEdit* discount_;
    QRadioButton* taxIncluded_;
    QRadioButton* taxExcluded_;
    bool saved_ = false;
};

}  // namespace jinlv
