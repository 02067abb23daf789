#pragma once

#include <QString>
#include <utility>

#include "store/Notice.h"

namespace jinlv {

// What a core service answers: done, or refused with the text the screen or the command line shows.
// Core never opens a window; the caller decides how to show a refusal (message box, stderr and exit status).
class [[nodiscard]] Outcome {
public:
    static Outcome done() { return Outcome(); }
    static Outcome refused(QString text, NoticeIcon icon = NoticeIcon::Information) {
        Outcome o;
        o.refused_ = true;
        o.text_ = std::move(text);
        o.icon_ = icon;
        return o;
    }

    bool ok() const { return !refused_; }
    bool isRefused() const { return refused_; }
    explicit operator bool() const { return ok(); }
    const QString& text() const { return text_; }
    NoticeIcon icon() const { return icon_; }
    Notice notice() const { return Notice{icon_, text_, {}}; }

private:
    Outcome() = default;
    bool refused_ = false;
    QString text_;
    NoticeIcon icon_ = NoticeIcon::Information;
};

}  // namespace jinlv
