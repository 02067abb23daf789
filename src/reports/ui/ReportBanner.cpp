/*
 * Paints the report banner directly instead of using labels. Each setter stores its text and calls
 * update(), and paintEvent draws the title, the condition caption and the date line from those
 * stored strings.
 */
#include "reports/ui/ReportBanner.h"

#include <QPainter>

#include "store/Twips.h"

namespace jinlv {

namespace {}

ReportBanner::ReportBanner(QWidget* parent) : QWidget(parent) {
    setObjectName(u"UCGraphStone1"_qs);
    // The vertical policy is fixed, so the banner keeps the 50-pixel height of sizeHint while its
    // width follows the window.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ReportBanner::setStr_Label1(const QString& text) {
    title_ = text;
    update();
}
void ReportBanner::setStr_Label2(const QString& text) {
    condition_ = text;
    update();
}
void ReportBanner::setStr_Label3(const QString& text) {
    dateLine_ = text;
    update();
}

QSize ReportBanner::sizeHint() const {
    return {600, 50};
}

void ReportBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont titleFont = font();
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    p.setFont(titleFont);
    // The title is confined to the left half of the banner.
    const QRect titleRect(8, 0, width() / 2, height());
    p.setPen(QColor(0, 0, 128));
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title_);
    p.setPen(Qt::white);
    // The white copy is drawn second, one pixel right and down, so it lies over the dark blue one.
    p.drawText(titleRect.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, title_);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int half = height() / 2;
    // Twip offsets become pixels by integer division by kTwipsPerPixel.
    p.drawText(QRect(4500 / kTwipsPerPixel, 0, width() - 4500 / kTwipsPerPixel, half),
               Qt::AlignLeft | Qt::AlignVCenter, condition_);
    p.drawText(QRect(0, half, width() - 200 / kTwipsPerPixel, half), Qt::AlignRight | Qt::AlignVCenter,
               dateLine_);
}

}  // namespace jinlv
