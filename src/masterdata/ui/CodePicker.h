#pragma once

#include <QWidget>

#include "store/RowSet.h"

class QLineEdit;

namespace jinlv {

class Database;
class EllipsisButton;

// A code box with a "..." button on its right, the common part of the customer, supplier and goods pickers.
// The button opens the record query list on the picker's query (pick one row); a choice reads the whole
// record into Rs_Frm, raises the picker's event and puts the code in the box. The customer and supplier boxes
// also look a typed code up whenever the operator leaves the box with text in it; a code that is not found
// empties the box and Rs_Frm.
class CodePicker : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Customer, Supplier, Goods };

    CodePicker(Database& db, Kind kind, QWidget* parent = nullptr);

    QLineEdit* textBox() const { return box_; }
    EllipsisButton* pickButton() const { return button_; }
    const Row& Rs_Frm() const { return chosen_; }

    // The button's action: opens the query list unless the picker is locked.
    void pick();

Q_SIGNALS:
    // Raised when a record was chosen or a typed code was found (ShowKH, ShowKS, ShowSP).
    void chosen();

protected:
    QString code() const;
    void setCode(const QString& code);
    // Customer and supplier: the box is locked and the button inert. Goods: the button only.
    bool pickLocked_ = false;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUpTypedCode();
    std::optional<Row> readRecord(const QString& code) const;

    Database& db_;
    Kind kind_;
    QLineEdit* box_;
    EllipsisButton* button_;
    Row chosen_;
};

}  // namespace jinlv
