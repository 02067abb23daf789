#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace jinlv {

// "图片" (FrmfzPhto): a picture over the whole screen, borderless and outside the task bar. A click or any
// key closes it. A path that cannot be loaded shows an empty picture.
class PictureViewer : public QWidget {
    Q_OBJECT
public:
    explicit PictureViewer(const QString& path, QWidget* parent = nullptr);

    bool hasPicture() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QLabel* picture_;
    QPixmap original_;
};

}  // namespace jinlv
