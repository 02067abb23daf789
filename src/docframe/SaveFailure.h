#pragma once

#include <QString>

#include "docframe/RecordWrite.h"
#include "store/DbError.h"

namespace jinlv {

// Why the store step of a navigator save or delete failed, as the operator needs to know it.
enum class SaveFailure {
    Retry,           // PostgreSQL serialization failure or deadlock: the same write may simply run again
    Busy,            // another copy holds the lock (SQLite busy, PostgreSQL lock or statement timeout)
    ConnectionLost,  // the server went away
    Duplicate,       // the number is used by another record
    TooLong,         // a value is too long for its field
    Other,
};

SaveFailure ClassifySaveFailure(const DbError& error);
// The write waited for another connection's lock until its wait ran out (SQLite busy, PostgreSQL lock
// timeout): trying again may succeed as soon as the other is done. A statement timeout is not one.
bool IsLockWait(const DbError& error);

// The message of a failed store step, in the operator's words. Nothing typed is lost with any of them: the
// screen stays in adding or editing.
QString SaveFailureText(const DbError& error, RecordWrite::Kind kind);

}  // namespace jinlv
