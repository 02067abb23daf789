/*
 * Writes a PDF through FileWriter: the file is opened, a QPdfWriter on its device gets paper,
 * optional resolution, title and creator, and the callback paints. The writer's scope ends before
 * the file is committed, or discarded with a refusal when nothing was drawn.
 */
#include "output/PdfFile.h"

#include <QPageLayout>
#include <QPdfWriter>

#include "store/FileWriter.h"

namespace jinlv {

Outcome WritePdfFile(const QString& path, const QPageLayout& paper, int resolution, const QString& title,
                     const std::function<bool(QPdfWriter&)>& paint) {
    FileWriter file(path);
    if (Outcome opened = file.open(); !opened) return opened;
    bool drawn = false;
    {
        QPdfWriter writer(&file.device());
        writer.setPageLayout(paper);
        // A resolution of 0 or less keeps the writer's own.
        if (resolution > 0) writer.setResolution(resolution);
        writer.setTitle(title);
        writer.setCreator(u"锦履"_qs);
        drawn = paint(writer);
    }
    if (!drawn) {
        file.discard();
        return Outcome::refused(u"没有可输出的页：%1"_qs.arg(path), NoticeIcon::Warning);
    }
    return file.commit();
}

}  // namespace jinlv
