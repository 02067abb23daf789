#pragma once

#include <QString>
#include <stdexcept>

namespace jinlv {

// A failure of the store, with a text the operator can read. The engine's own text may follow the message;
// the SQL that failed is kept apart (statement()) for the developer and never shown as the reason.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        FileMissing,      // the database file does not exist
        NotADatabase,     // the file is empty, damaged or not a database at all (found when opening)
        ForeignDatabase,  // a database, but not one of this system
        ReadOnly,         // the file, its folder or the server refuses writes
        Locked,           // another program holds the database file when opening it
        LoginRefused,     // the server refused the user name or password
        Unreachable,      // the server cannot be reached
        AlreadyExists,    // creating a database where one exists
        BadUrl,           // the database address cannot be understood
        Duplicate,        // a unique key refused the row
        Statement,        // any other failure
        Busy,             // another copy of the program holds what is needed; nothing was written, try again
        DiskFull,         // the disk or the server has no room left; nothing was written
        Constraint,       // a rule of the database (not null, reference, check) refused the row
        ValueTooLong,     // a value is longer than its field allows
        ConnectionLost,   // the connection to the server broke; the write was not made
        Damaged,          // the database file is damaged
    };

    DbError(Kind kind, const QString& message, const QString& engineText = {}, const QString& code = {},
            const QString& statement = {})
        : std::runtime_error(message.toStdString()),
          kind_(kind),
          message_(message),
          engineText_(engineText),
          code_(code),
          statement_(statement) {}

    Kind kind() const { return kind_; }
    QString message() const { return message_; }
    QString engineText() const { return engineText_; }
    // The engine's own error code (SQLSTATE on PostgreSQL, the extended result code on SQLite).
    QString code() const { return code_; }
    // The SQL that failed (shortened), for logs; never part of what the operator reads.
    QString statement() const { return statement_; }
    // Message and engine text together, as a refused save shows them.
    QString fullText() const { return engineText_.isEmpty() ? message_ : message_ + u'\n' + engineText_; }

private:
    Kind kind_;
    QString message_;
    QString engineText_;
    QString code_;
    QString statement_;
};

}  // namespace jinlv
