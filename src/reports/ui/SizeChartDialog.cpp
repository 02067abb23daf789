/*
 * Builds a dialog holding one bar chart: each SizeQuantity becomes a bar of a single set, named by
 * its size on the category axis, and the value axis spans the quantities.
 */
#include "reports/ui/SizeChartDialog.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QVBoxLayout>
#include <QValueAxis>

namespace jinlv {

SizeChartDialog::SizeChartDialog(const QString& title, const QVector<SizeQuantity>& sizes, QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"SizeChart"_qs);
    setWindowTitle(tr("尺码分布") + u" - "_qs + title);
    auto* set = new QBarSet(title);
    QStringList names;
    // Both bounds start at 0, so the axis always includes zero; a negative quantity lowers low,
    // e.g. quantities {3, -2, 5} give an axis from -2 to 5.
    double low = 0, high = 0;
    for (const SizeQuantity& s : sizes) {
        *set << s.quantity;
        names << s.size;
        low = std::min(low, s.quantity);
        high = std::max(high, s.quantity);
    }
    bars_ = sizes.size();
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(title);
    chart->legend()->hide();
    auto* axisX = new QBarCategoryAxis;
    axisX->append(names);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    // Equal bounds would leave the axis with no span, so the top is lifted: all quantities 0, or
    // no sizes at all, gives 0 to 1.
    axisY->setRange(low, high > low ? high : low + 1);
    axisY->setLabelFormat(u"%g"_qs);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    auto* view = new QChartView(chart);
    view->setObjectName(u"ChartView"_qs);
    view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    resize(640, 400);
}

}  // namespace jinlv
