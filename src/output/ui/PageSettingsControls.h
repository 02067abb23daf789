#pragma once

#include <QWidget>

#include "output/PageSettings.h"

class QLineEdit;
class QRadioButton;

namespace jinlv {

// The two frames the print dialogs share: "报表样式" ("表格" / "简报") and "页边距" (four boxes in
// millimetres).
class PageSettingsControls : public QWidget {
    Q_OBJECT
public:
    explicit PageSettingsControls(QWidget* parent = nullptr);

    // Fills style and margins from the settings; reads them back into a copy of `base`.
    void fill(const PageSettings& settings);
    PageSettings read(PageSettings base) const;

private:
    QRadioButton* tableStyle_;
    QRadioButton* listStyle_;
    QLineEdit* top_;
    QLineEdit* bottom_;
    QLineEdit* left_;
    QLineEdit* right_;
};

}  // namespace jinlv
