#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

#include "output/PageSettings.h"

class QLineEdit;

namespace jinlv {

class PageSettingsControls;

// "表格设置" (FrmfzPrint): style, margins and the font of a report grid. "&O 确定" hides the dialog so that
// it keeps its sample font for the next use; "&C 取消" closes it.
class TableSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableSettingsDialog(QWidget* parent = nullptr);

    void setPageSettings(const PageSettings& settings);
    PageSettings pageSettings(const PageSettings& base) const;
    // The font of the sample box.
    QFont sampleFont() const;
    // The dialog was left with "&O 确定".
    bool confirmed() const { return confirmed_; }

    // The font chooser behind "&Z 字体设置": the system font dialog unless replaced (tests).
    std::function<std::optional<QFont>(const QFont& current, QWidget* parent)> chooseFont;

private:
    void pickFont();

    PageSettingsControls* controls_;
    QLineEdit* sample_;
    bool confirmed_ = false;
};

}  // namespace jinlv
