#include <gtest/gtest.h>

#include <QThread>

#include "TestDatabase.h"
#include "store/StatementCache.h"

namespace jinlv {
namespace {

using test::StoreTest;
using Kind = DbError::Kind;

int colourCount(const Database& db, const QString& prefix) {
    return db.scalar(u"SELECT count(*) FROM FzSpys WHERE SPYS LIKE ?"_qs, {prefix + u'%'}).toInt();
}

// A read transaction sees one state of the database: another connection's write neither waits for it nor
// shows in it, half written or committed; the read sees the write once it has ended.
TEST_F(StoreTest, ReadTransactionNeitherBlocksAWriterNorSeesHalfOfIt) {
    auto writer = fresh().openAnother();
    db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('R-0')"_qs);
    db().readTransaction([&] {
        EXPECT_EQ(colourCount(db(), u"R-"_qs), 1);
        EXPECT_TRUE(db().inTransaction());
        EXPECT_FALSE(db().inWriteTransaction());
        writer->transaction([&] {
            writer->exec(u"INSERT INTO FzSpys (SPYS) VALUES ('R-1')"_qs);
            EXPECT_EQ(colourCount(db(), u"R-"_qs), 1) << "half of a write is seen";
            writer->exec(u"INSERT INTO FzSpys (SPYS) VALUES ('R-2')"_qs);
        });
        EXPECT_EQ(colourCount(db(), u"R-"_qs), 1) << "the state changed inside one read";
        // Nested: it just runs, with the same state.
        db().readTransaction([&] { EXPECT_EQ(colourCount(db(), u"R-"_qs), 1); });
        // No write inside a read.
        try {
            db().transaction([&] { db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('R-3')"_qs); });
            ADD_FAILURE() << "wrote inside a read transaction";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), Kind::ReadOnly);
        }
    });
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(colourCount(db(), u"R-"_qs), 3);

    // A read inside a write transaction is part of it and sees its writes.
    db().transaction([&] {
        db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('R-4')"_qs);
        db().readTransaction([&] { EXPECT_EQ(colourCount(db(), u"R-"_qs), 4); });
        EXPECT_TRUE(db().inWriteTransaction());
    });

    // A read transaction does not hold the write lock while another connection writes and commits.
    {
        ReadTransaction read(db());
        EXPECT_EQ(colourCount(db(), u"R-"_qs), 4);
        Transaction write(*writer);
        writer->exec(u"DELETE FROM FzSpys WHERE SPYS LIKE 'R-%'"_qs);
        write.commit();
        EXPECT_EQ(colourCount(db(), u"R-"_qs), 4);
    }
    EXPECT_EQ(colourCount(db(), u"R-"_qs), 0);
}

TEST(StatementCache, KeepsTheMostRecentlyUsedWithinItsBound) {
    StatementCache cache(3);
    for (const char* sql : {"a", "b", "c"}) cache.insert(QString::fromUtf8(sql), QSqlQuery());
    EXPECT_NE(cache.find(u"a"_qs), nullptr);  // a is now the most recent
    cache.insert(u"d"_qs, QSqlQuery());       // b, the least recently used, goes
    EXPECT_EQ(cache.size(), 3);
    EXPECT_EQ(cache.find(u"b"_qs), nullptr);
    for (const char* sql : {"a", "c", "d"}) EXPECT_NE(cache.find(QString::fromUtf8(sql)), nullptr) << sql;
}

TEST_F(StoreTest, PreparedStatementsAreBounded) {
    for (int i = 0; i < StatementCache::kDefaultCapacity + 50; ++i)
        EXPECT_EQ(db().scalar(u"SELECT %1 + ?"_qs.arg(i), {1}).toInt(), i + 1);
    EXPECT_EQ(db().cachedStatementCount(), StatementCache::kDefaultCapacity);
    EXPECT_EQ(db().scalar(u"SELECT 0 + ?"_qs, {2}).toInt(), 2);  // an evicted one is prepared again
}

// PostgreSQL: a lock held by another connection gives "busy" once the lock timeout has passed, and nothing of
// the refused write is kept; the connection goes on working.
TEST_F(StoreTest, ServerLockTimeoutIsToldAsBusy) {
    if (db().engine() != Engine::Postgres) GTEST_SKIP() << "PostgreSQL only";
    EXPECT_EQ(db().scalar(u"SELECT current_setting('lock_timeout')"_qs).toString(), u"10s"_qs);
    EXPECT_EQ(db().scalar(u"SELECT current_setting('statement_timeout')"_qs).toString(), u"1min"_qs);

    auto other = fresh().openAnother();
    other->setServerTimeouts({200, 5000});
    EXPECT_EQ(other->scalar(u"SELECT current_setting('lock_timeout')"_qs).toString(), u"200ms"_qs);
    db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('L-1')"_qs);
    db().transaction([&] {
        db().exec(u"UPDATE FzSpys SET SPYS = 'L-2' WHERE SPYS = 'L-1'"_qs);
        try {
            other->transaction([&] {
                other->exec(u"INSERT INTO FzSpys (SPYS) VALUES ('L-3')"_qs);
                other->exec(u"UPDATE FzSpys SET SPYS = 'L-4' WHERE SPYS = 'L-1'"_qs);
            });
            ADD_FAILURE() << "wrote a row another connection holds";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), Kind::Busy);
            EXPECT_EQ(e.code(), u"55P03"_qs);
            EXPECT_EQ(e.message(), u"数据库正被其他电脑使用，请稍后再试"_qs);
        }
    });
    EXPECT_EQ(colourCount(*other, u"L-"_qs), 1);
    EXPECT_EQ(colourCount(*other, u"L-3"_qs), 0);
    EXPECT_EQ(colourCount(*other, u"L-2"_qs), 1);
}

// PostgreSQL: a connection whose server process was ended (as by a server restart) is reopened. A read is
// done again on the new connection; a write that was under way is refused as "connection lost" and leaves
// nothing.
TEST_F(StoreTest, LostServerConnectionIsReopened) {
    if (db().engine() != Engine::Postgres) GTEST_SKIP() << "PostgreSQL only";
    auto admin = fresh().openAnother();
    auto kill = [&] {
        const QVariant pid = db().scalar(u"SELECT pg_backend_pid()"_qs);
        admin->scalar(u"SELECT pg_terminate_backend(?)"_qs, {pid});
        for (int i = 0; i < 500; ++i) {
            if (admin->scalar(u"SELECT count(*) FROM pg_stat_activity WHERE pid = ?"_qs, {pid}).toInt() == 0)
                return;
            QThread::msleep(10);
        }
        ADD_FAILURE() << "the server process did not end";
    };
    db().setServerTimeouts({1500, 30000});
    db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('C-0')"_qs);

    // A plain read and a read transaction are done again on a new connection.
    kill();
    EXPECT_EQ(colourCount(db(), u"C-"_qs), 1);
    EXPECT_EQ(db().scalar(u"SELECT current_setting('lock_timeout')"_qs).toString(), u"1500ms"_qs)
        << "settings are set again";
    kill();
    int seen = 0;
    db().readTransaction([&] { seen = colourCount(db(), u"C-"_qs); });
    EXPECT_EQ(seen, 1);

    // A write transaction begun on a lost connection has written nothing yet: it is done on a new one.
    kill();
    db().transaction([&] { db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('C-1')"_qs); });
    EXPECT_EQ(colourCount(*admin, u"C-"_qs), 2);

    // Lost in the middle of a write: refused, nothing of it kept, and the next write works.
    try {
        db().transaction([&] {
            db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('C-2')"_qs);
            kill();
            db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('C-3')"_qs);
        });
        ADD_FAILURE() << "a write on a lost connection succeeded";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), Kind::ConnectionLost);
        EXPECT_FALSE(e.fullText().contains(u"BEGIN"_qs)) << e.fullText().toStdString();
        EXPECT_FALSE(e.fullText().contains(u"INSERT"_qs)) << e.fullText().toStdString();
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(colourCount(*admin, u"C-"_qs), 2);
    db().transaction([&] { db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('C-4')"_qs); });
    EXPECT_EQ(colourCount(*admin, u"C-"_qs), 3);

    // A lone write statement on a lost connection is refused, and the next one works.
    kill();
    EXPECT_THROW(db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('C-5')"_qs), DbError);
    db().exec(u"INSERT INTO FzSpys (SPYS) VALUES ('C-6')"_qs);
    EXPECT_EQ(colourCount(*admin, u"C-"_qs), 4);
}

}  // namespace
}  // namespace jinlv
