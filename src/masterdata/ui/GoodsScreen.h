#pragma once

#include "masterdata/GoodsFields.h"
#include "masterdata/ui/MasterRecordScreen.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace jinlv {

class LookupCombo;
class PicturePanel;

// "款号管理" (FrmJcxxSp): the goods records (BOMPM), one style at a time, with unit and brand lookups,
// prices, remarks and a picture. "保留底稿" keeps the values of the record shown before as a template for a
// new one.
class GoodsScreen : public MasterRecordScreen {
    Q_OBJECT
public:
    explicit GoodsScreen(Session& session, QWidget* parent = nullptr);

    GoodsEntry entry() const;

private:
    // The leave rules applied and the typed prices checked; false refuses the save.
    bool acceptTyped();
    void showFields() override;
    void showBlank() override;
    void setEditable(bool on) override;
    void saveNew() override;
    void saveEdit() override;

    QLineEdit* code_;
    QLineEdit* name_;
    LookupCombo* unit_;
    LookupCombo* brand_;
    QLineEdit* salesPrice_;
    QLineEdit* purchasePrice_;
    QPlainTextEdit* remarks_;
    QCheckBox* keepTemplate_;
    PicturePanel* picture_;
};

}  // namespace jinlv
