#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

class QAction;
class QComboBox;
class QLabel;
class QScrollBar;

namespace jinlv {

// "打印预览" (FrmfzPrintV): pages through a report on screen. It knows only how many page columns and page
// rows there are; whenever a page is to be seen it asks its holder with BrushView(page), and the holder draws
// that page into the page-sized drawing area. Its print button asks the holder to print everything
// (BrushPrint) and closes. The drawing area can be scrolled with the bars or dragged with the left mouse
// button.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAreaOffset = 1000;  // twips between the window's edge and the area at rest

    explicit ReportPreviewDialog(QWidget* parent = nullptr);

    void setPageCs(int columns);
    void setPageRs(int rows);
    int PageCs() const { return pageColumns_; }
    int PageRs() const { return pageRows_; }
    int totalPages() const { return pageColumns_ * pageRows_; }
    int currentPage() const { return current_; }

    // Replaces what the drawing area shows; the area takes the picture's size.
    void setPageImage(const QImage& image);
    const QImage& pageImage() const { return image_; }
    QWidget* pictureView() const { return picture_; }
    // Where the area's top-left corner is, in twips from the top-left of the page region.
    QPoint areaPosition() const { return {left_, top_}; }

Q_SIGNALS:
    void BrushView(int page);
    void BrushPrint();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(int page);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void updatePanels();
    void placeArea(int left, int top);
    void updateScrollRanges();

    QComboBox* pageFilter_;
    QAction* print_;
    QAction* first_;
    QAction* previous_;
    QAction* next_;
    QAction* last_;
    QAction* exit_;
    QWidget* canvas_;
    QWidget* picture_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QLabel* panels_[3];
    QImage image_;
    int pageColumns_ = 1;
    int pageRows_ = 1;
    int current_ = 1;
    int left_ = kAreaOffset;
    int top_ = kAreaOffset;
    bool shown_ = false;
    bool dragging_ = false;
    QPoint dragStart_;
    QPoint areaAtDragStart_;
};

}  // namespace jinlv
