#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "store/LoginContext.h"
#include "store/OpenPeriod.h"
#include "store/SystemParameters.h"

namespace jinlv {
namespace {

using test::StoreTest;
using Kind = DbError::Kind;

QStringList coloursLike(const Database& db, const QString& prefix) {
    QStringList out;
    for (const Row& r :
         db.query(u"SELECT SPYS FROM FzSpys WHERE SPYS LIKE ? ORDER BY SPYS"_qs, {prefix + u'%'}))
        out << r.trimmed(u"SPYS"_qs);
    return out;
}

void addColour(Database& db, const QString& colour) {
    db.exec(u"INSERT INTO FzSpys (SPYS) VALUES (?)"_qs, {colour});
}

// An inner unit of work whose failure the caller catches loses its own writes only, whether it failed on an
// engine error or on the caller's own refusal, through transaction() or through an RAII Transaction.
TEST_F(StoreTest, InnerTransactionFailureRollsBackItsOwnWritesOnly) {
    struct Case {
        const char* name;
        std::function<void(Database&)> inner;
    };
    const Case cases[] = {
        {"duplicate key in the inner one",
         [](Database& db) {
             db.transaction([&] {
                 addColour(db, u"S-inner"_qs);
                 addColour(db, u"S-outer1"_qs);  // already written by the outer one
             });
         }},
        {"refusal thrown by the inner one",
         [](Database& db) {
             db.transaction([&] {
                 addColour(db, u"S-inner"_qs);
                 throw std::runtime_error("refused");
             });
         }},
        {"RAII transaction not committed",
         [](Database& db) {
             Transaction t(db);
             addColour(db, u"S-inner"_qs);
             throw std::runtime_error("refused");
         }},
        {"a failure two levels down",
         [](Database& db) {
             db.transaction([&] {
                 addColour(db, u"S-inner"_qs);
                 db.transaction([&] { addColour(db, u"S-inner2"_qs); });
                 db.exec(u"INSERT INTO NoSuchTable (x) VALUES (1)"_qs);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM FzSpys WHERE SPYS LIKE 'S-%'"_qs);
        db().transaction([&] {
            addColour(db(), u"S-outer1"_qs);
            try {
                c.inner(db());
                ADD_FAILURE() << "the inner unit did not fail";
            } catch (const std::exception&) {
            }
            // The outer transaction goes on after the caught failure (PostgreSQL included).
            addColour(db(), u"S-outer2"_qs);
        });
        EXPECT_EQ(coloursLike(db(), u"S-"_qs), (QStringList{u"S-outer1"_qs, u"S-outer2"_qs}));
        EXPECT_FALSE(db().inTransaction());
    }

    // An inner one that succeeds is kept with the outer one, and goes with it when the outer one fails.
    db().exec(u"DELETE FROM FzSpys WHERE SPYS LIKE 'S-%'"_qs);
    EXPECT_THROW(db().transaction([&] {
        addColour(db(), u"S-outer"_qs);
        db().transaction([&] { addColour(db(), u"S-inner"_qs); });
        EXPECT_EQ(coloursLike(db(), u"S-"_qs).size(), 2);
        throw std::runtime_error("the outer one fails");
    }),
                 std::runtime_error);
    EXPECT_TRUE(coloursLike(db(), u"S-"_qs).isEmpty());
}

TEST_F(StoreTest, HooksRunOnlyForWhatTheOutermostTransactionKept) {
    QStringList ran;
    auto note = [&](const QString& what) { return [&ran, what] { ran << what; }; };
    db().afterCommit(note(u"outside"_qs));  // no transaction: at once
    db().afterRollback(note(u"never"_qs));
    EXPECT_EQ(ran, QStringList{u"outside"_qs});
    ran.clear();

    db().transaction([&] {
        db().afterCommit(note(u"outer committed"_qs));
        db().afterRollback(note(u"outer rolled back"_qs));
        try {
            db().transaction([&] {
                db().afterCommit(note(u"failed inner committed"_qs));
                db().afterRollback(note(u"failed inner rolled back"_qs));
                throw std::runtime_error("inner fails");
            });
        } catch (const std::runtime_error&) {
        }
        db().transaction([&] {
            db().afterCommit(note(u"kept inner committed"_qs));
            db().afterRollback(note(u"kept inner rolled back"_qs));
        });
        // A savepoint at the same depth as the released one fails: what the released one asked for stays.
        try {
            db().transaction([&] { throw std::runtime_error("another inner fails"); });
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(ran.isEmpty()) << "nothing runs before the outermost commit";
    });
    EXPECT_EQ(ran, (QStringList{u"outer committed"_qs, u"failed inner rolled back"_qs,
                                u"kept inner committed"_qs}));

    ran.clear();
    EXPECT_THROW(db().transaction([&] {
        db().afterCommit(note(u"committed"_qs));
        db().transaction([&] { db().afterRollback(note(u"rolled back"_qs)); });
        throw std::runtime_error("the outer one fails");
    }),
                 std::runtime_error);
    EXPECT_EQ(ran, QStringList{u"rolled back"_qs});
}

// Held SYSFZXX rows take a written value only when the outermost transaction commits; after a rollback they
// equal what the database holds, a value written meanwhile by another copy of the program included.
TEST_F(StoreTest, HeldParametersAfterARollbackEqualTheStoredOnes) {
    const QString sequence = u"库存记帐顺序"_qs;
    const QString decimals = u"金额位数"_qs;
    auto other = fresh().openAnother();
    SystemParameters held(db());
    held.reload();
    auto stored = [&](const QString& name) {
        return other->scalar(u"SELECT SYSVAL FROM SYSFZXX WHERE SYSID = ?"_qs, {name}).toLongLong();
    };
    other->exec(u"UPDATE SYSFZXX SET SYSVAL = 5 WHERE SYSID = ?"_qs, {decimals});

    EXPECT_THROW(db().transaction([&] {
        EXPECT_EQ(held.NextPostingSequence(), 1);
        held.SetSysValue(decimals, 3);
        EXPECT_EQ(held.SysValueOf(sequence), 0) << "changed before the outermost commit";
        throw std::runtime_error("posting refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(held.SysValueOf(sequence), stored(sequence));
    EXPECT_EQ(held.SysValueOf(sequence), 0);
    EXPECT_EQ(held.SysValueOf(decimals), 5);

    // A failed savepoint inside a committed transaction: its write is not held, the outer one's is.
    db().transaction([&] {
        held.SetSysValue(decimals, 2);
        try {
            db().transaction([&] {
                held.NextPostingSequence();
                throw std::runtime_error("inner refused");
            });
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(held.SysValueOf(decimals), 5);
    });
    EXPECT_EQ(held.SysValueOf(decimals), 2);
    EXPECT_EQ(held.SysValueOf(sequence), 0);
    EXPECT_EQ(stored(sequence), 0);
    EXPECT_EQ(stored(decimals), 2);

    // Committed on its own: held at once.
    EXPECT_EQ(held.NextPostingSequence(), 1);
    EXPECT_EQ(held.SysValueOf(sequence), 1);
}

void setPeriod(Database& db, const QDate& start) {
    db.exec(u"UPDATE SYSFZXX SET SYSDATE = ?, SYSVAL = ?, SYSTEXT = ? WHERE SYSID = '当前会计期'"_qs,
            {start, start.month(), u" %1 "_qs.arg(start.year())});
}

TEST_F(StoreTest, OpenPeriodIsReadAsTheDatabaseHoldsItNow) {
    setPeriod(db(), QDate(2005, 1, 31));
    SystemParameters rows(db());
    LoginContext context;
    LoadSystemParameters(context, rows);
    EXPECT_EQ(context.OpenPeriodText(), u"200501"_qs);

    // Another copy of the program closes the month: a fresh read sees it, the held copy does not.
    auto other = fresh().openAnother();
    setPeriod(*other, QDate(2005, 2, 26));
    const OpenPeriod p = ReadOpenPeriod(db());
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p.start, QDate(2005, 2, 26));
    EXPECT_EQ(p.end, QDate(2005, 3, 25));
    EXPECT_EQ(p.year, u"2005"_qs);
    EXPECT_EQ(p.month, 2);
    EXPECT_EQ(p.text(), u"200502"_qs);
    EXPECT_TRUE(p.contains(QDate(2005, 3, 25)));
    EXPECT_FALSE(p.contains(QDate(2005, 2, 25)));
    EXPECT_FALSE(context.InOpenPeriod(QDate(2005, 3, 25)));
    RefreshOpenPeriod(context, db());
    EXPECT_TRUE(context.InOpenPeriod(QDate(2005, 3, 25)));
    EXPECT_EQ(context.OpenPeriodText(), u"200502"_qs);

    // Inside a transaction the read sees that transaction's own writes.
    EXPECT_THROW(db().transaction([&] {
        setPeriod(db(), QDate(2005, 3, 26));
        EXPECT_EQ(ReadOpenPeriod(db()).text(), u"200503"_qs);
        throw std::runtime_error("closing refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(ReadOpenPeriod(db()).text(), u"200502"_qs);
    db().exec(u"DELETE FROM SYSFZXX WHERE SYSID = '当前会计期'"_qs);
    EXPECT_FALSE(ReadOpenPeriod(db()).isValid());
}

}  // namespace
}  // namespace jinlv
