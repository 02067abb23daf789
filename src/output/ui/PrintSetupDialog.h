#pragma once

#include <QDialog>

#include "output/PageSettings.h"

class QLineEdit;
class QPrinter;

namespace jinlv {

class PageSettingsControls;

// "打印设置" (FrmFzPrtSx): title, subtitle, margins and style asked before a report grid is printed or
// previewed;
// "&S 打印设置" opens the system's page set-up for the printer.
class PrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    PrintSetupDialog(QPrinter* printer, QWidget* parent = nullptr);

    void setPageSettings(const PageSettings& settings);
    PageSettings pageSettings(const PageSettings& base) const;
    bool confirmed() const { return confirmed_; }  // left with "确定"

private:
    QPrinter* printer_;
    PageSettingsControls* controls_;
    QLineEdit* title_;
    QLineEdit* subtitle_;
    bool confirmed_ = false;
};

}  // namespace jinlv
