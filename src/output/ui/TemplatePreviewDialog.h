#pragma once

#include <QDialog>
#include <functional>

class QPrintPreviewWidget;
class QPrinter;

namespace jinlv {

// "打印预览" of a document, record or card printed through a template: the pages as the printer's paper takes
// them, zoomed in and out. Its "打印" closes it and asks its holder to print (printRequested), which goes
// through the program's print dialog like every other print.
class TemplatePreviewDialog : public QDialog {
    Q_OBJECT
public:
    // paint draws every page on the printer it is given.
    TemplatePreviewDialog(QPrinter* printer, std::function<void(QPrinter*)> paint, QWidget* parent = nullptr);

    int pageCount() const;

Q_SIGNALS:
    void printRequested();

private:
    QPrintPreviewWidget* view_;
};

}  // namespace jinlv
