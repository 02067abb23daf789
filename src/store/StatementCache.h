#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <list>
#include <utility>

namespace jinlv {

// The prepared statements of one connection by SQL text, at most `capacity` of them: the one used longest ago
// goes when a new one would exceed the bound (a program that builds its SQL from the operator's choices would
// otherwise hold every variant it ever ran, on the server too).
class StatementCache {
public:
    static constexpr int kDefaultCapacity = 100;

    explicit StatementCache(int capacity = kDefaultCapacity) : capacity_(capacity) {}

    // The cached statement for the text, marked as the one used last; nullptr when there is none.
    QSqlQuery* find(const QString& sql);
    // Keeps a prepared statement, dropping the least recently used beyond the bound.
    QSqlQuery& insert(const QString& sql, const QSqlQuery& query);
    // Ends every statement's pending result (before a rollback).
    void finishAll();
    void clear();
    int size() const { return static_cast<int>(order_.size()); }
    int capacity() const { return capacity_; }

private:
    using Entry = std::pair<QString, QSqlQuery>;
    int capacity_;
    std::list<Entry> order_;  // most recently used first
    QHash<QString, std::list<Entry>::iterator> bySql_;
};

}  // namespace jinlv
