/*
 * A frameless tool window that shows one picture scaled to fit and closes on any mouse press or
 * key press. fit() lays the label over the whole window and, on every resize, rescales from the
 * original pixmap rather than from an already scaled copy.
 */
#include "masterdata/ui/PictureViewer.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace jinlv {

PictureViewer::PictureViewer(const QString& path, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(u"FrmfzPhto"_qs);
    setWindowTitle(tr("图片"));
    setAttribute(Qt::WA_DeleteOnClose);
    picture_ = new QLabel(this);
    picture_->setObjectName(u"Picture1"_qs);
    picture_->setAlignment(Qt::AlignCenter);
    // The label covers the whole window, so clicks land on it rather than on the viewer; the
    // filter closes the viewer for those too.
    picture_->installEventFilter(this);
    if (!path.trimmed().isEmpty()) original_.load(path);
    setFocusPolicy(Qt::StrongFocus);
    fit();
}

bool PictureViewer::hasPicture() const {
    return !original_.isNull();
}

void PictureViewer::fit() {
    picture_->setGeometry(rect());
    if (original_.isNull())
        picture_->clear();
    else
        picture_->setPixmap(original_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PictureViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

void PictureViewer::mousePressEvent(QMouseEvent*) {
    close();
}

void PictureViewer::keyPressEvent(QKeyEvent*) {
    close();
}

bool PictureViewer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        close();
        // The event is consumed so that it does not reach the label after closing.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace jinlv
