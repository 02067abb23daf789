#pragma once

#include <QString>
#include <functional>

namespace jinlv {

// How a core routine tells the operator something without showing a window itself.
// The desktop program installs a handler that shows a message box; tests install one that records.
enum class NoticeIcon { Information, Warning, Question, Critical };

struct Notice {
    NoticeIcon icon = NoticeIcon::Information;
    QString text;
    QString title;
};

using NoticeHandler = std::function<void(const Notice&)>;

// Sends a notice to the installed handler (none installed: the notice is written to stderr).
void notify(const Notice& notice);
inline void notify(NoticeIcon icon, const QString& text, const QString& title = {}) {
    notify(Notice{icon, text, title});
}

// Installs a handler for the lifetime of the object and restores the previous one afterwards.
class ScopedNoticeHandler {
public:
    explicit ScopedNoticeHandler(NoticeHandler handler);
    ~ScopedNoticeHandler();
    ScopedNoticeHandler(const ScopedNoticeHandler&) = delete;
    ScopedNoticeHandler& operator=(const ScopedNoticeHandler&) = delete;

private:
    NoticeHandler previous_;
};

void setNoticeHandler(NoticeHandler handler);

}  // namespace jinlv
