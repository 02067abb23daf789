#include "store/Notice.h"

#include <cstdio>

namespace jinlv {

namespace {
NoticeHandler& currentHandler() {
    static NoticeHandler handler;
    return handler;
}
}  // namespace

void notify(const Notice& notice) {
    if (currentHandler()) {
        currentHandler()(notice);
        return;
    }
    std::fprintf(stderr, "%s\n", notice.text.toLocal8Bit().constData());
}

void setNoticeHandler(NoticeHandler handler) {
    currentHandler() = std::move(handler);
}

ScopedNoticeHandler::ScopedNoticeHandler(NoticeHandler handler) : previous_(currentHandler()) {
    currentHandler() = std::move(handler);
}

ScopedNoticeHandler::~ScopedNoticeHandler() {
    currentHandler() = std::move(previous_);
}

}  // namespace jinlv
