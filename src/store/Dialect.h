#pragma once

#include <QString>

namespace jinlv {

enum class Engine { Sqlite, Postgres };

// The few places where the two engines differ. Everything else is written once.
class Dialect {
public:
    explicit Dialect(Engine engine) : engine_(engine) {}
    Engine engine() const { return engine_; }

    // Case-insensitive pattern match, as operators expect of a search box: "LIKE" or "ILIKE".
    QString likeOperator() const { return engine_ == Engine::Postgres ? u"ILIKE"_qs : u"LIKE"_qs; }
    // `column <op> ? ESCAPE '\'` for a pattern made by toLikePattern().
    QString likeClause(const QString& column) const {
        return column + u' ' + likeOperator() + u" ? ESCAPE '\\'"_qs;
    }
    // Opens a write transaction: SQLite takes the write lock at once so that a second writer waits.
    QString beginWrite() const { return engine_ == Engine::Sqlite ? u"BEGIN IMMEDIATE"_qs : u"BEGIN"_qs; }
    // Opens a read transaction: one consistent state, no write lock.
    QString beginRead() const {
        return engine_ == Engine::Sqlite ? u"BEGIN"_qs
                                         : u"BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"_qs;
    }
    // Text of a number column, for concatenation.
    QString castToText(const QString& expr) const { return u"CAST("_qs + expr + u" AS TEXT)"_qs; }

    // An operator's pattern: '*' and '?' are wildcards, '%', '_' and '\' match themselves.
    static QString toLikePattern(const QString& typed);
    // A literal text to be found anywhere: every character matches itself.
    static QString escapeLike(const QString& literal);

private:
    Engine engine_;
};

}  // namespace jinlv
