/*
 * Turns a template and collected data into HTML and then into printed pages. toMustache converts a
 * QVariant tree into the Mustache library's data. RenderMustache parses and fills a template, and
 * RenderTemplate chains ReadTemplate, a syntax-only render, CollectTemplateData and the real
 * render, telling the operator of each failure. PrintTemplateHtml lays the HTML out once for the
 * device and paints it page by page with a page-number footer; WriteTemplatePdf runs it on an A4
 * PDF writer.
 */
#include "output/TemplateRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <kainjow/mustache.hpp>

#include "output/PdfFile.h"
#include "output/PrintFonts.h"
#include "output/TemplateSource.h"
#include "store/Notice.h"

namespace jinlv {

namespace {
namespace mustache = kainjow::mustache;

// Maps and lists recurse and bools stay bools, so sections can test them; every other value,
// numbers and dates included, becomes its toString text.
mustache::data toMustache(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::QVariantMap: {
            mustache::data object{mustache::data::type::object};
            const QVariantMap map = v.toMap();
            for (auto it = map.begin(); it != map.end(); ++it)
                object.set(it.key().toStdString(), toMustache(it.value()));
            return object;
        }
        case QMetaType::QVariantList: {
            mustache::data list{mustache::data::type::list};
            for (const QVariant& item : v.toList()) list.push_back(toMustache(item));
            return list;
        }
        case QMetaType::Bool:
            return mustache::data(v.toBool());
        default:
            return mustache::data(v.toString().toStdString());
    }
}

constexpr double kPageMarginMm = 12.0;
}  // namespace

std::optional<QString> RenderMustache(const QString& templateText, const QVariantMap& data, QString* error) {
    mustache::mustache tmpl(templateText.toStdString());
    // A syntax error is known right after parsing, before any data is used.
    if (!tmpl.is_valid()) {
        if (error) *error = QString::fromStdString(tmpl.error_message());
        return std::nullopt;
    }
    std::string out = tmpl.render(toMustache(data));
    // Checked again because rendering can also leave the template marked invalid.
    if (!tmpl.is_valid()) {
        if (error) *error = QString::fromStdString(tmpl.error_message());
        return std::nullopt;
    }
    return QString::fromStdString(out);
}

std::optional<QString> RenderTemplate(Database& db, const SizeGroupTables& sizes, const QString& templatePath,
                                      const PrintSelection& selection, const TemplateDataOptions& options) {
    const auto source = ReadTemplate(db, templatePath);
    if (!source) return std::nullopt;
    const QString& text = source->text;
    const QString& path = source->origin;
    // A template that cannot be parsed is reported before the database is touched.
    QString error;
    // Rendering with empty data only checks the syntax.
    if (!RenderMustache(text, {}, &error)) {
        notify(NoticeIcon::Warning, u"报表文件有误：%1\n%2"_qs.arg(path, error));
        return std::nullopt;
    }
    const auto data = CollectTemplateData(db, sizes, selection, options);
    // No data means the selection's record was not found; the notice names the key value.
    if (!data) {
        notify(NoticeIcon::Information, u"没有要打印的记录：%1"_qs.arg(selection.keyValue));
        return std::nullopt;
    }
    auto html = RenderMustache(text, *data, &error);
    if (!html) notify(NoticeIcon::Warning, u"报表文件有误：%1\n%2"_qs.arg(path, error));
    return html;
}

// Example: page 2 of 5 gives "第 2 页 共 5 页".
QString TemplatePageFooter(int page, int pageCount) {
    return u"第 %1 页 共 %2 页"_qs.arg(page).arg(pageCount);
}

void PrintTemplateHtml(const QString& html, QPagedPaintDevice& device) {
    InstallPrintFontSubstitutes();
    // The document is laid out once, for the device's page less a line at the bottom for the page number,
    // before the HTML goes in; printing through QTextDocument::print would copy it and lay it out again.
    QTextDocument document;
    // With the device as paint device, fonts and the page size are measured in the device's
    // pixels, matching paintRectPixels below.
    document.documentLayout()->setPaintDevice(&device);
    QFont font(u"宋体"_qs);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    QFont footerFont(u"宋体"_qs);
    footerFont.setPointSizeF(8);
    const QFontMetricsF footerMetrics(footerFont, &device);
    // The paint rect is the page inside its margins, in pixels at the device's logical DPI.
    const QSizeF paper = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
    // Two 8-point lines are kept free at the foot for the footer.
    const double footerHeight = footerMetrics.height() * 2;
    const QSizeF page(paper.width(), paper.height() - footerHeight);
    document.setPageSize(page);
    document.setHtml(html);

    QPainter painter;
    // If the painter cannot start on the device, nothing is painted and nothing is reported.
    if (!painter.begin(&device)) return;
    const int pages = document.pageCount();
    for (int n = 0; n < pages; ++n) {
        if (n > 0) device.newPage();
        // The layout is one tall strip of pages of height h. Page n is the band from n*h, shifted
        // to the top of the sheet and clipped there. Example: with h = 1000, page 3 draws the band
        // 2000–3000 translated up by 2000.
        const QRectF clip(0, n * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        // Drawn after restore, in untranslated coordinates, as the bottom line of the paint rect
        // inside the reserved strip.
        painter.drawText(
            QRectF(0, paper.height() - footerMetrics.height(), paper.width(), footerMetrics.height()),
            Qt::AlignHCenter | Qt::AlignBottom, TemplatePageFooter(n + 1, pages));
    }
    painter.end();
}

Outcome WriteTemplatePdf(const QString& html, const QString& pdfPath) {
    // Portrait A4 with 12 mm on each side.
    const QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                            QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                            QPageLayout::Millimeter);
    return WritePdfFile(pdfPath, paper, 300, {}, [&](QPdfWriter& writer) {
        PrintTemplateHtml(html, writer);
        // PrintTemplateHtml reports no failure, so the writer is always told the content was
        // written.
        return true;
    });
}

}  // namespace jinlv
