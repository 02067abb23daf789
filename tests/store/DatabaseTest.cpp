#include <gtest/gtest.h>

#include "TestDatabase.h"

namespace jinlv {
namespace {

TEST(DatabaseSkeleton, OpensTemporaryFile) {
    QTemporaryDir dir;
    auto db = Database::open(u"sqlite:"_qs + dir.path() + u"/x.db"_qs, Database::OpenMode::Create);
    db->exec(u"CREATE TABLE t (a TEXT)"_qs);
    EXPECT_EQ(db->exec(u"INSERT INTO t (a) VALUES (?)"_qs, {u"x'y"_qs}), 1);
    EXPECT_EQ(db->scalar(u"SELECT a FROM t"_qs).toString(), u"x'y"_qs);
}

}  // namespace
}  // namespace jinlv
