#pragma once

namespace jinlv {

class Database;

// RAII write transaction: rolls back in its destructor unless commit() was called.
// The outermost one is a transaction of its own (SQLite takes the write lock at once); one opened inside
// another is a savepoint: rolling it back undoes its own writes only and leaves the outer transaction going.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    int level_ = 0;
    bool done_ = false;
};

// RAII read transaction: one consistent state of the database for everything read while it lives, without the
// write lock (SQLite: a deferred BEGIN; PostgreSQL: REPEATABLE READ READ ONLY). Inside another transaction it
// adds nothing: the reads see what that one sees.
class ReadTransaction {
public:
    explicit ReadTransaction(const Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    const Database& db_;
    bool owns_ = false;
};

}  // namespace jinlv
