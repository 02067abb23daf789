/*
 * Shows "第 n 张 共计 m 张" using two number labels. Each setter stores its value for the UPageCur or
 * UPageSum property and writes that value into the matching label, so setUPageCur(3) shows 3.
 */
#include "output/ui/RecordPositionLabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace jinlv {

RecordPositionLabel::RecordPositionLabel(QWidget* parent)
    : QWidget(parent), currentLabel_(new QLabel(this)), countLabel_(new QLabel(this)) {
    setObjectName(u"UcShowPage"_qs);
    currentLabel_->setObjectName(u"LabelCur"_qs);
    countLabel_->setObjectName(u"LabelSum"_qs);
    // A minimum width and centred text keep the numbers steady within the surrounding text as the
    // digit count changes.
    for (QLabel* l : {currentLabel_, countLabel_}) {
        l->setMinimumWidth(40);
        l->setAlignment(Qt::AlignCenter);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("第"), this));
    layout->addWidget(currentLabel_);
    layout->addWidget(new QLabel(tr("张 共计"), this));
    layout->addWidget(countLabel_);
    layout->addWidget(new QLabel(tr("张"), this));
}

void RecordPositionLabel::setUPageCur(int position) {
    current_ = position;
    currentLabel_->setText(QString::number(position));
}

void RecordPositionLabel::setUPageSum(int count) {
    count_ = count;
    countLabel_->setText(QString::number(count));
}

}  // namespace jinlv
