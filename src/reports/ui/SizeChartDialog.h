#pragma once

#include <QDialog>
#include <QVector>

#include "reports/SizeRun.h"

namespace jinlv {

// The size view of one report row (objectName "SizeChart"): a bar per size of the quantity the report shows
// for it (sold in the sales statistics, in stock in the stock ledger), so that a shop sees at a glance which
// sizes sell and which are missing.
class SizeChartDialog : public QDialog {
    Q_OBJECT
public:
    SizeChartDialog(const QString& title, const QVector<SizeQuantity>& sizes, QWidget* parent = nullptr);
    int barCount() const { return bars_; }

private:
    int bars_ = 0;
};

}  // namespace jinlv
