#pragma once

#include <QDialog>

namespace jinlv {

// The till's key help "FrmXs_PosHelp" ("收款机操作提示"): the keys and what they do.
class TillKeyHelp : public QDialog {
    Q_OBJECT
public:
    explicit TillKeyHelp(QWidget* parent = nullptr);
    static QStringList lines();
};

}  // namespace jinlv
