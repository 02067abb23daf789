/*
 * Sorts a DbError into the SaveFailure categories and words the operator's message from that
 * category. The checks in ClassifySaveFailure run in a fixed order, and the first match wins:
 * retry codes, then duplicate, busy, connection loss and too-long by kind or code, then phrases in
 * the error text. IsLockWait picks out a narrower set of Busy errors. SaveFailureText relies on
 * ClassifySaveFailure and falls back to the error's full text.
 */
#include "docframe/SaveFailure.h"

#include <QStringList>

namespace jinlv {

SaveFailure ClassifySaveFailure(const DbError& e) {
    const QString code = e.code();
    // These codes are tested before any kind, so they yield Retry whatever kind the error carries.
    if (code == u"40001"_qs || code == u"40P01"_qs) return SaveFailure::Retry;
    if (e.kind() == DbError::Kind::Duplicate) return SaveFailure::Duplicate;
    if (e.kind() == DbError::Kind::Busy || e.kind() == DbError::Kind::Locked || code == u"55P03"_qs ||
        code == u"57014"_qs)
        return SaveFailure::Busy;
    if (e.kind() == DbError::Kind::ConnectionLost) return SaveFailure::ConnectionLost;
    if (e.kind() == DbError::Kind::ValueTooLong) return SaveFailure::TooLong;
    if (code.startsWith(u"08"_qs) || code == u"57P01"_qs || code == u"57P02"_qs || code == u"57P03"_qs)
        return SaveFailure::ConnectionLost;
    // When neither kind nor code shows a lost connection, the engine's wording is searched, in the
    // message and the engine text together.
    const QString text = e.message() + u' ' + e.engineText();
    for (const QString& lost : {u"server closed the connection"_qs, u"no connection to the server"_qs,
                                u"terminating connection"_qs, u"connection to server"_qs})
        if (text.contains(lost, Qt::CaseInsensitive)) return SaveFailure::ConnectionLost;
    // Tested after the connection checks, so a lost connection is reported as lost even when its
    // code is also present.
    if (code == u"22001"_qs) return SaveFailure::TooLong;
    return SaveFailure::Other;
}

bool IsLockWait(const DbError& e) {
    if (e.code() == u"55P03"_qs) return true;
    // A Busy kind counts as a lock wait unless its code marks a statement timeout, a retry case or
    // 53300.
    return e.kind() == DbError::Kind::Busy && e.code() != u"57014"_qs && e.code() != u"40001"_qs &&
           e.code() != u"40P01"_qs && e.code() != u"53300"_qs;
}

QString SaveFailureText(const DbError& e, RecordWrite::Kind kind) {
    const bool deleting = kind == RecordWrite::Kind::Delete;
    const QString again = deleting ? u"请稍后再删除"_qs : u"请稍后再保存"_qs;
    switch (ClassifySaveFailure(e)) {
        case SaveFailure::Retry:
        case SaveFailure::Busy:
            return u"数据库正被其他电脑使用，"_qs + again;
        case SaveFailure::ConnectionLost:
            return deleting ? u"与数据库的连接已断开，记录没有删除，"_qs + again
                            : u"与数据库的连接已断开，输入的内容没有保存，仍在屏幕上，"_qs + again;
        case SaveFailure::Duplicate:
            // The same duplicate failure gets a different wording for an edit than for an add or a
            // delete.
            return kind == RecordWrite::Kind::Edit ? u"修改编号重复"_qs : u"编号重复"_qs;
        case SaveFailure::TooLong: {
            const QString engineText =
                e.engineText().isEmpty() ? e.message() : e.message() + u' ' + e.engineText();
            return u"输入的字段可能过长，请重新输入"_qs + QChar(21) + engineText;
        }
        case SaveFailure::Other:
            break;
    }
    // Other, and any category without its own text, shows the error's full text unchanged.
    return e.fullText();
}

}  // namespace jinlv
