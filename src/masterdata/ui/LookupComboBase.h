#pragma once

#include <QWidget>

#include "masterdata/LookupList.h"

class QComboBox;

namespace jinlv {
class DbError;
}

namespace jinlv {

// What the two lookup combos share: an editable combo over a one-column lookup table that adds a new value
// after "是否添加新记录" and deletes the shown value with the Delete key after "是否删除记录".
class LookupComboBase : public QWidget {
    Q_OBJECT
public:
    explicit LookupComboBase(QWidget* parent = nullptr);

    // The lookup rows and the field listed (ComBoRs with ComBofd), set by the host.
    LookupList ComBoRs;
    QString ComBofd() const { return ComBoRs.field(); }
    QString ComBoValue() const;
    void setComBoValue(const QString& value);
    // Fills the list from ComBoRs.
    void IniComBo();
    // The combo is enabled exactly when pe is True.
    void PComBoEdit(bool pe);
    QComboBox* combo() const { return combo_; }
    QStringList entries() const;

Q_SIGNALS:
    void ComBoGotFocus();

protected:
    // Adds the shown text when it is new and the operator agrees; true when it was added.
    bool offerNewValue();
    // Asks and deletes the shown text when it is an entry; true when the key was used for that.
    bool offerDelete();
    // New rows get these fields besides the value (ComBoXz's key pairs).
    virtual QVector<LookupKey> newRowKeys() const { return {}; }
    // The value as stored (UC_COMBOXZ cuts it to the field's size).
    virtual QString storedText(const QString& typed) const { return typed; }
    // A database error while adding (ComBoXz shows it; UC_COMBOXZ ignores it).
    virtual void addFailed(const DbError& error) { (void)error; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    QComboBox* combo_;
};

}  // namespace jinlv
