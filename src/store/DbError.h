#pragma once

#include <QString>
#include <stdexcept>

namespace jinlv {

// A failure of the store, with a text the operator can read.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        FileMissing,     // the database file does not exist
        NotADatabase,    // the file is empty, damaged or not a database at all
        ForeignDatabase, // a database, but not one of this system
        ReadOnly,        // the file or its folder cannot be written
        Locked,          // another program holds the database
        LoginRefused,    // the server refused the user name or password
        Unreachable,     // the server cannot be reached
        AlreadyExists,   // creating a database where one exists
        BadUrl,          // the database address cannot be understood
        Duplicate,       // a unique key refused the row
        Statement,       // any other engine error
    };

    DbError(Kind kind, const QString& message, const QString& engineText = {}, const QString& code = {})
        : std::runtime_error(message.toStdString()),
          kind_(kind),
          message_(message),
          engineText_(engineText),
          code_(code) {}

    Kind kind() const { return kind_; }
    QString message() const { return message_; }
    QString engineText() const { return engineText_; }
    // The engine's own error code (SQLSTATE on PostgreSQL, the result code on SQLite).
    QString code() const { return code_; }
    // Message and engine text together, as a refused save shows them.
    QString fullText() const { return engineText_.isEmpty() ? message_ : message_ + u'\n' + engineText_; }

private:
    Kind kind_;
    QString message_;
    QString engineText_;
    QString code_;
};

}  // namespace jinlv
