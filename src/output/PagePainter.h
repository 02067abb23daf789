#pragma once

#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>

#include "output/PageLayout.h"
#include "output/PageSettings.h"
#include "store/Outcome.h"
#include "store/Twips.h"

class QPainter;
class QPagedPaintDevice;
class QPageLayout;

namespace jinlv {

class ReportTable;

// Draws laid-out report pages with one painter, whatever the device: a printer, a PDF file or the preview's
// page image. The painter's coordinates must be twips from the paper's top-left corner.
void PaintPage(QPainter& painter, const ReportTable& table, const PageLayout& layout,
               const PageDrawing& page);

// The paper of a page layout in twips (1 point = 20 twips).
QSize PaperSizeInTwips(const QPageLayout& pageLayout);

// Every page in order, with a page break between pages. A printer must be set to print up to the paper's edge
// (QPrinter::setFullPage) before it is handed here.
// Returns the number of pages.
int PrintReportPages(QPagedPaintDevice& device, const ReportTable& table, const PageSettings& settings,
                     const QString& companyName, const QDate& printDate);
// A PDF file of every page, on the paper given (A4 when empty), through the program's file writer: refused
// with the reason when the file cannot be written.
Outcome WriteReportPdf(const QString& path, const ReportTable& table, const PageSettings& settings,
                       const QString& companyName, const QDate& printDate,
                       const QPageLayout* paper = nullptr);

// The preview's picture of one page: the whole paper at kTwipsPerPixel, cleared to white first.
QImage RenderPreviewPage(const ReportTable& table, const PageSettings& settings, const PageLayout& layout,
                         int page, const QString& companyName, const QDate& printDate);

}  // namespace jinlv
