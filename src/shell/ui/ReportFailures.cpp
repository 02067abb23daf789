/*
 * Runs a step and turns a thrown DbError or std::exception into a warning box. DbError is caught
 * first so its full text is shown. Other exception types still propagate.
 */
#include "shell/ui/ReportFailures.h"

#include "shell/ui/MessageBoxes.h"
#include "store/DbError.h"

namespace jinlv {

bool RunReportingFailures(QWidget* parent, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const DbError& e) {
        ShowMessage(parent, NoticeIcon::Warning, e.fullText());
    } catch (const std::exception& e) {
        ShowMessage(parent, NoticeIcon::Warning, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace jinlv
