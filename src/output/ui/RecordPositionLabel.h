#pragma once

#include <QWidget>

class QLabel;

namespace jinlv {

// Where the current record stands on a master-data screen: "第 n 张 共计 m 张" (UcShowPage).
class RecordPositionLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int UPageCur READ UPageCur WRITE setUPageCur)
    Q_PROPERTY(int UPageSum READ UPageSum WRITE setUPageSum)
public:
    explicit RecordPositionLabel(QWidget* parent = nullptr);

    int UPageCur() const { return current_; }
    int UPageSum() const { return count_; }
    void setUPageCur(int position);
    void setUPageSum(int count);

private:
    int current_ = 0;
    int count_ = 0;
    QLabel* currentLabel_;
    QLabel* countLabel_;
};

}  // namespace jinlv
