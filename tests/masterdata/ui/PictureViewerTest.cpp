#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "masterdata/ui/PictureViewer.h"
#include "ui/WidgetTestSupport.h"

namespace jinlv {
namespace {

// The full-screen picture fills the window as far as it can without being stretched out of proportion.
TEST(PictureViewer, KeepsThePicturesProportions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"wide.png"_qs);
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::darkRed);
    ASSERT_TRUE(wide.save(path));
    PictureViewer viewer(path);
    ASSERT_TRUE(viewer.hasPicture());
    for (const QSize window : {QSize(400, 400), QSize(900, 300)}) {
        viewer.resize(window);
        viewer.show();
        const QPixmap shown = control<QLabel>(&viewer, u"Picture1"_qs)->pixmap();
        const QSize expected = QSize(200, 100).scaled(window, Qt::KeepAspectRatio);
        EXPECT_EQ(shown.size(), expected) << window.width() << "x" << window.height();
    }
}

}  // namespace
}  // namespace jinlv
