/*
 * Draws PageDrawing values with a painter whose units are twips, and drives that painting for
 * paged devices, PDF files and preview images. PaintPage draws every rule, then every text in its
 * role's font, taking header and cell text from the table. PrintReportPages computes one layout
 * from the device's paper and scales the painter from twips to device dots on each page;
 * WriteReportPdf runs it inside WritePdfFile, and RenderPreviewPage scales it to image pixels with
 * kTwipsPerPixel.
 */
#include "output/PagePainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "output/PdfFile.h"
#include "output/PrintFonts.h"
#include "output/ReportTable.h"

namespace jinlv {

namespace {
constexpr double kTwipsPerPoint = 20.0;

// A font whose size is given in the painter's units (twips), so that it scales with the painter on any
// device.
QFont fontInTwips(QFont font, double points) {
    // The pixel size is read as twips because the painter draws in twips: 9 pt becomes 180, and
    // never less than 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint))));
    return font;
}

double pointsOf(const QFont& font) {
    // A font sized in pixels reports no point size; such a font counts as 9 pt.
    return font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
}

// The title is 24 pt bold, the subtitle takes the grid size and boldness, and headers, cells and
// footer use the grid font, all in the grid's family.
struct PageFonts {
    QFont title, subtitle, grid;
    explicit PageFonts(const QFont& gridFont) {
        grid = fontInTwips(gridFont, pointsOf(gridFont));
        title = fontInTwips(QFont(gridFont.family()), 24);
        title.setBold(true);
        subtitle = fontInTwips(QFont(gridFont.family()), pointsOf(gridFont));
        subtitle.setBold(gridFont.bold());
    }
    const QFont& of(PageText::Role role) const {
        switch (role) {
            case PageText::Role::Title:
                return title;
            case PageText::Role::Subtitle:
                return subtitle;
            default:
                return grid;
        }
    }
};
}  // namespace

void PaintPage(QPainter& painter, const ReportTable& table, const PageLayout& layout,
               const PageDrawing& page) {
    // Substitutions go in before the first font of the page is set.
    InstallPrintFontSubstitutes();
    const PageFonts fonts(layout.font);
    QPen pen(Qt::black);
    pen.setWidthF(10);  // half a point, the thin rule of a printed table
    painter.setPen(pen);
    for (const QLine& line : page.lines) painter.drawLine(line);

    const QFont* current = nullptr;
    double ascent = 0;
    for (const PageText& t : page.texts) {
        const QFont& font = fonts.of(t.role);
        // Fonts and the ascent change only when the role's font changes.
        if (&font != current) {
            painter.setFont(font);
            current = &font;
            ascent = QFontMetricsF(font, painter.device()).ascent();
        }
        // Any row of 0 or more names a table cell, the header row included; titles and footer
        // carry their own text.
        const QString text = t.row >= 0 ? table.text(t.row, t.column) : t.text;
        // Empty texts, such as an unset subtitle, draw nothing.
        if (text.isEmpty()) continue;
        double x = t.x;
        if (t.centred) {
            x -= QFontMetricsF(font, painter.device()).horizontalAdvance(text) / 2.0;
        } else if (t.width > 0 && (t.alignment & (Qt::AlignRight | Qt::AlignHCenter))) {
            const double room = t.width - QFontMetricsF(font, painter.device()).horizontalAdvance(text);
            x += (t.alignment & Qt::AlignRight) ? room : room / 2.0;
        }
        // y is the top of the line; adding the ascent gives the baseline drawText expects.
        painter.drawText(QPointF(x, t.y + ascent), text);
    }
}

QSize PaperSizeInTwips(const QPageLayout& pageLayout) {
    // The full paper, margins ignored: A4 of about 595.3 × 841.9 points gives 11906 × 16838 twips.
    const QSizeF points = pageLayout.fullRect(QPageLayout::Point).size();
    return QSize(static_cast<int>(std::lround(points.width() * kTwipsPerPoint)),
                 static_cast<int>(std::lround(points.height() * kTwipsPerPoint)));
}

int PrintReportPages(QPagedPaintDevice& device, const ReportTable& table, const PageSettings& settings,
                     const QString& companyName, const QDate& printDate) {
    const QSize paper = PaperSizeInTwips(device.pageLayout());
    const PageLayout layout = ComputePageLayout(table, settings, paper.width(), paper.height());
    QPainter painter;
    // When the painter cannot start on the device, no page is drawn and 0 is returned.
    if (!painter.begin(&device)) return 0;
    // 1440 twips to the inch: at 600 dpi a twip is 600 / 1440 ≈ 0.42 dots.
    const double scale = device.logicalDpiX() / 1440.0;
    for (int n = 1; n <= layout.pageCount(); ++n) {
        if (n > 1) device.newPage();
        // The transform is reset before scaling, so the scale is not compounded page after page.
        painter.resetTransform();
        painter.scale(scale, device.logicalDpiY() / 1440.0);
        PaintPage(painter, table, layout, LayOutPage(table, settings, layout, n, companyName, printDate));
    }
    painter.end();
    return layout.pageCount();
}

Outcome WriteReportPdf(const QString& path, const ReportTable& table, const PageSettings& settings,
                       const QString& companyName, const QDate& printDate, const QPageLayout* paper) {
    // With no paper given: A4 portrait with zero margins.
    const QPageLayout layout =
        paper ? *paper : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return WritePdfFile(path, layout, 0, settings.title, [&](QPdfWriter& writer) {
        // Zero margins put the page origin at the paper's corner, where the twip coordinates
        // start.
        writer.setPageMargins(QMarginsF());
        // The layout always has at least one page, so this is false only when the painter could
        // not begin.
        return PrintReportPages(writer, table, settings, companyName, printDate) > 0;
    });
}

QImage RenderPreviewPage(const ReportTable& table, const PageSettings& settings, const PageLayout& layout,
                         int page, const QString& companyName, const QDate& printDate) {
    QImage image(std::max(layout.pageWidth / kTwipsPerPixel, 1),
                 std::max(layout.pageHeight / kTwipsPerPixel, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    // A page outside the layout comes back as a blank white image.
    if (page < 1 || page > layout.pageCount()) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    PaintPage(painter, table, layout, LayOutPage(table, settings, layout, page, companyName, printDate));
    return image;
}

}  // namespace jinlv
