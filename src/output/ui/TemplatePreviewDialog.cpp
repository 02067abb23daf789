/*
 * Wraps a print preview widget with a text-only toolbar for print, zoom in, zoom out and exit.
 * Drawing the pages is left to the caller's paint function, which runs whenever the preview widget
 * asks for pages; the printer is only borrowed. Print accepts the dialog and then emits
 * printRequested, so the holder can note the request and act after exec() returns.
 */
#include "output/ui/TemplatePreviewDialog.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace jinlv {

TemplatePreviewDialog::TemplatePreviewDialog(QPrinter* printer, std::function<void(QPrinter*)> paint,
                                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"TemplatePreview"_qs);
    setWindowTitle(tr("打印预览"));
    view_ = new QPrintPreviewWidget(printer, this);
    view_->setObjectName(u"Pages"_qs);
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto add = [&](const QString& key, const QString& caption) {
        QAction* a = toolbar->addAction(caption);
        a->setObjectName(key);
        return a;
    };
    QAction* print = add(u"Prt"_qs, tr("打印"));
    QAction* zoomIn = add(u"ZoomIn"_qs, tr("放大"));
    QAction* zoomOut = add(u"ZoomOut"_qs, tr("缩小"));
    QAction* exit = add(u"Exit"_qs, tr("退出"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(view_, 1);
    resize(900, 700);

    // paint is captured by value, so the function still exists when the widget asks for pages
    // after the constructor has returned.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [paint](QPrinter* p) { paint(p); });
    connect(print, &QAction::triggered, this, [this] {
        accept();
        Q_EMIT printRequested();
    });
    connect(zoomIn, &QAction::triggered, view_, [this] { view_->zoomIn(); });
    connect(zoomOut, &QAction::triggered, view_, [this] { view_->zoomOut(); });
    connect(exit, &QAction::triggered, this, &QDialog::reject);
    // Pages are generated here, so pageCount has a result before the dialog is shown.
    view_->updatePreview();
}

int TemplatePreviewDialog::pageCount() const {
    return view_->pageCount();
}

}  // namespace jinlv
