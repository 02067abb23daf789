#pragma once

#include <QDialog>
#include <QVector>

#include "docframe/SizeRun.h"

class QComboBox;
class QSpinBox;

namespace jinlv {

// "尺码配比": a row quantity and one of the size runs of the row's category.
class SizeRunDialog : public QDialog {
    Q_OBJECT
public:
    SizeRunDialog(const QVector<SizeRun>& runs, QWidget* parent = nullptr);

    int quantity() const;
    QString runName() const;

private:
    QSpinBox* quantity_;
    QComboBox* runs_;
};

}  // namespace jinlv
