#pragma once

#include <QWidget>

namespace jinlv {

// The borderless picture shown while the program starts, and again as the "about" box. A click or any key
// closes it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // "版本号：" + major.minor.revision of the program's version.
    static QString VersionText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace jinlv
