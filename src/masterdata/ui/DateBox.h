#pragma once

#include <QDate>
#include <QLineEdit>

namespace jinlv {

// A date box of the employee screen (UC_date): typed as 2024/03/01, 2024-3-1 or 20240301. Unlike the
// documents' date field it can be empty, since an employee's birth, joining and leaving dates may be unknown;
// empty text, or text that is no date, has no date value.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    QDate date() const;
    // An invalid date empties the box.
    void setDate(const QDate& date);
    // The box takes input exactly when on is True.
    void C_MASKEdit_BO(bool on) { setReadOnly(!on); }
};

}  // namespace jinlv
