#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace jinlv {

// The picture of a goods record or the photograph of an employee: the picture box "Picture3", the path label
// "PicPath" under it and the buttons "插入图片" (Command1(0)), "删除图片" (Command1(1)) and, for goods,
// "&I 全屏" (Command1(2)). Only the file's path is kept with the record; a path that cannot be loaded as a
// picture leaves the box empty without a message.
class PicturePanel : public QWidget {
    Q_OBJECT
public:
    PicturePanel(bool withFullScreen, QWidget* parent = nullptr);

    // The path as stored (blank paths read as empty).
    QString path() const { return path_; }
    // Shows the path (a single blank when empty) and loads the picture from it.
    void setPath(const QString& path);
    bool hasPicture() const { return !picture_.isNull(); }
    // Insert and delete follow the screen's mode; full screen is always available.
    void setChangesEnabled(bool on);

    QPushButton* insertButton() const { return insert_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* fullScreenButton() const { return fullScreen_; }
    QLabel* pathLabel() const { return pathLabel_; }

    // Asks for a picture file: the file dialog "打开图片"; an empty text when cancelled. Tests replace it.
    std::function<QString()> chooseFile;

    static QString fileFilter();

private:
    void insertPicture();
    void showFullScreen();

    QString path_;
    QPixmap picture_;
    QLabel* box_;
    QLabel* pathLabel_;
    QPushButton* insert_;
    QPushButton* remove_;
    QPushButton* fullScreen_ = nullptr;
};

}  // namespace jinlv
