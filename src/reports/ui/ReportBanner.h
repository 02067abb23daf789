#pragma once

#include <QWidget>

namespace jinlv {

// The report banner (UCGraphStone): the title twice, a dark blue and a white copy offset by one pixel, in
// bold italic; the condition caption on the upper line from 4500 twips; the date line on the lower line,
// right-aligned 200 twips from the right edge.
class ReportBanner : public QWidget {
    Q_OBJECT
public:
    explicit ReportBanner(QWidget* parent = nullptr);

    QString Str_Label1() const { return title_; }
    QString Str_Label2() const { return condition_; }
    QString Str_Label3() const { return dateLine_; }
    void setStr_Label1(const QString& text);
    void setStr_Label2(const QString& text);
    void setStr_Label3(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_, condition_, dateLine_;
};

}  // namespace jinlv
