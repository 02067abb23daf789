#pragma once

#include <QWidget>

#include "store/Clock.h"

class QDateEdit;

namespace jinlv {

// The date field of documents and report filters (UC_date): one date picker "DTPicker1" filling the control.
// The date goes in and out as yyyy/mm/dd text; an empty text shows today, as the caller's clock tells it.
// While not editable (browsing) the picker is read-only, so that nothing can be changed that a save would not
// store.
class DateField : public QWidget {
    Q_OBJECT
public:
    explicit DateField(const Clock& clock, QWidget* parent = nullptr);

    QString C_MASK_DATE() const;
    void setC_MASK_DATE(const QString& text);
    QString CMask_Str() const { return C_MASK_DATE(); }
    void setCMask_Str(const QString& text) { setC_MASK_DATE(text); }
    bool C_MASKEdit_BO() const { return editable_; }
    void setC_MASKEdit_BO(bool editable);
    static QString date_mstr(const QDate& date);
    QDateEdit* picker() const { return picker_; }

Q_SIGNALS:
    void dateChanged();

private:
    Clock clock_;
    QDateEdit* picker_;
    bool editable_ = false;
};

}  // namespace jinlv
