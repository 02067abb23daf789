#pragma once

#include <QWidget>

#include "reports/ReportRequest.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace jinlv {

// The ranking window's own choices: the mode list "查询方式：" (Combo1), the total row "合计" (Check1), the
// direction "升序"/"降序" (Option2) and the measure (Option1(1…6)). Any change is announced once.
class RankingControls : public QWidget {
    Q_OBJECT
public:
    explicit RankingControls(QWidget* parent = nullptr);

    // Shows the request's mode (the first mode when it names none), measure, direction and total row.
    void show(const ReportRequest& request);
    // The request with the choices of these controls.
    ReportRequest applied(ReportRequest request) const;

    QComboBox* modes() const { return mode_; }

Q_SIGNALS:
    void changed();

private:
    QComboBox* mode_;
    QCheckBox* total_;
    QButtonGroup* direction_;
    QButtonGroup* measure_;
    bool showing_ = false;
};

}  // namespace jinlv
