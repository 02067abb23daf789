/*
 * Draws a fixed 480×300 splash. An SVG picture fills the upper 260 pixels, a 40-pixel notice strip
 * fills the rest, and a border goes around both. Its labels are placed by hand, with no layout.
 * The widget is not deleted on close, so a click or key only hides it and its owner decides when
 * it goes.
 */
#include "shell/ui/SplashWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QVersionNumber>

#include "shell/ui/UiResources.h"

namespace jinlv {

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 300;
constexpr int kStrip = 40;  // the notice strip at the bottom
}  // namespace

QString SplashWindow::VersionText() {
    const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(JINLV_VERSION));
    // Missing parts count as zero, so a version string of 2.1 shows as 2.1.0.
    return QObject::tr("版本号：") +
           u"%1.%2.%3"_qs.arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    // The resources must be registered before paintEvent loads the picture from them.
    InitUiResources();
    setObjectName(u"frmfzSplash"_qs);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    auto* title = new QLabel(tr("锦履"), this);
    title->setObjectName(u"lblProductName"_qs);
    title->setStyleSheet(u"color: #f6c343; font-size: 44px; font-weight: bold;"_qs);
    title->move(36, 50);
    auto* subtitle = new QLabel(tr("服装鞋业进销存系统"), this);
    subtitle->setObjectName(u"lblProductText"_qs);
    subtitle->setStyleSheet(u"color: white; font-size: 18px;"_qs);
    subtitle->move(40, 118);
    auto* version = new QLabel(VersionText(), this);
    version->setObjectName(u"lblVersion"_qs);
    version->setStyleSheet(u"color: #f3e5c8; font-size: 13px;"_qs);
    version->move(40, 158);
    auto* notice = new QLabel(tr("锦履开发组 出品 · 使用方法见“帮助目录”"), this);
    notice->setObjectName(u"lblCompany"_qs);
    notice->setStyleSheet(u"color: #3d0d14; font-size: 12px;"_qs);
    notice->setGeometry(0, kHeight - kStrip, kWidth, kStrip);
    notice->setAlignment(Qt::AlignCenter);
    // Without a layout, the placed labels take their text's size only after adjustSize.
    for (QLabel* l : {title, subtitle, version}) l->adjustSize();

    // Centred on the primary screen's free area. Without a primary screen it stays where Qt puts
    // it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QSvgRenderer picture(u":/icons/splash.svg"_qs);
    picture.render(&p, QRectF(0, 0, kWidth, kHeight - kStrip));
    p.fillRect(QRect(0, kHeight - kStrip, kWidth, kStrip), QColor(0xf3, 0xe5, 0xc8));
    p.setPen(QColor(0x3d, 0x0d, 0x14));
    // Shrinking by one pixel keeps the right and bottom border lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    close();
}
void SplashWindow::keyPressEvent(QKeyEvent*) {
    close();
}

}  // namespace jinlv
