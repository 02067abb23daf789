/*
 * Shows a fixed 200×200 picture box with its path label, insert and delete buttons and,
 * optionally, a full-screen button. setPath is the one place that stores the path, updates the
 * label and reloads and scales the picture, and both insert and delete go through it. Full screen
 * opens a PictureViewer on the stored path. chooseFile can be replaced to swap out the file
 * dialog.
 */
#include "masterdata/ui/PicturePanel.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "masterdata/ui/PictureViewer.h"

namespace jinlv {

namespace {
constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 200;
}  // namespace

PicturePanel::PicturePanel(bool withFullScreen, QWidget* parent) : QWidget(parent) {
    setObjectName(u"PicturePanel"_qs);
    box_ = new QLabel(this);
    box_->setObjectName(u"Picture3"_qs);
    box_->setFixedSize(kBoxWidth, kBoxHeight);
    box_->setFrameShape(QFrame::Panel);
    box_->setFrameShadow(QFrame::Sunken);
    box_->setAlignment(Qt::AlignCenter);
    // When there is no path, the label shows a single blank instead of being empty.
    pathLabel_ = new QLabel(u" "_qs, this);
    pathLabel_->setObjectName(u"PicPath"_qs);
    pathLabel_->setWordWrap(true);
    pathLabel_->setMaximumWidth(kBoxWidth);
    insert_ = new QPushButton(tr("插入图片"), this);
    insert_->setObjectName(u"Command1(0)"_qs);
    remove_ = new QPushButton(tr("删除图片"), this);
    remove_->setObjectName(u"Command1(1)"_qs);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_, 0, 0, 1, 3);
    layout->addWidget(pathLabel_, 1, 0, 1, 3);
    layout->addWidget(insert_, 2, 0);
    layout->addWidget(remove_, 2, 1);
    if (withFullScreen) {
        fullScreen_ = new QPushButton(tr("&I 全屏"), this);
        fullScreen_->setObjectName(u"Command1(2)"_qs);
        layout->addWidget(fullScreen_, 2, 2);
        connect(fullScreen_, &QPushButton::clicked, this, &PicturePanel::showFullScreen);
    }
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, tr("打开图片"), QString(), fileFilter());
    };
    connect(insert_, &QPushButton::clicked, this, &PicturePanel::insertPicture);
    // Deleting only clears the stored path and the box; no file is touched.
    connect(remove_, &QPushButton::clicked, this, [this] { setPath(QString()); });
}

QString PicturePanel::fileFilter() {
    // The description of the first entry promises bitmaps but the entry lists every file, as the operators
    // know it; the loader decides what is a picture.
    return u"All Files (*.bmp) (*.*);;*.ico (*.cur);;*.wmf (*.emf);;*.gif (*.jpg)"_qs;
}

void PicturePanel::setPath(const QString& path) {
    // A path of only whitespace counts as empty, while any other path is kept untrimmed. The
    // pixmap is reset first, so a failed load leaves it null and the box cleared.
    path_ = path.trimmed().isEmpty() ? QString() : path;
    pathLabel_->setText(path_.isEmpty() ? u" "_qs : path_);
    picture_ = QPixmap();
    if (!path_.isEmpty()) picture_.load(path_);
    if (picture_.isNull())
        box_->clear();
    else
        box_->setPixmap(picture_.scaled(box_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PicturePanel::setChangesEnabled(bool on) {
    insert_->setEnabled(on);
    remove_->setEnabled(on);
}

void PicturePanel::insertPicture() {
    // Cancelling the dialog is not an error: the empty name empties the path and the picture.
    setPath(chooseFile ? chooseFile() : QString());
}

void PicturePanel::showFullScreen() {
    // The viewer is parented to the top-level window and deletes itself when closed.
    auto* viewer = new PictureViewer(path_, window());
    viewer->showMaximized();
    viewer->activateWindow();
    viewer->setFocus();
}

}  // namespace jinlv
