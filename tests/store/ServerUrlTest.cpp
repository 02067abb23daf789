#include <gtest/gtest.h>

#include "store/PostgresAddress.h"
#include "store/ServerUrl.h"

namespace jinlv {
namespace {

// Whatever the operator types into the fields reads back from the address as typed.
TEST(ServerUrl, OddCharactersInTheFieldsReadBackAsTyped) {
    const ServerFields cases[] = {
        {u"db.shop"_qs, 5432, u"jinlv"_qs, u"boss"_qs, {}},
        {u"192.168.1.20"_qs, 5433, u"锦履 总店"_qs, u"店长"_qs, u"密码 1"_qs},
        {u"db.shop"_qs, 5432, u"shop?#1"_qs, u"a@b:c"_qs, u"p@ss:w/o?r#d%20&x=y"_qs},
        {u"db.shop"_qs, 65535, u"50%_off"_qs, u"o'brien\\x"_qs, u"'; DROP"_qs},
    };
    for (const ServerFields& f : cases) {
        const QString url = PostgresUrlFrom(f);
        SCOPED_TRACE(url.toStdString());
        const PostgresAddress a = PostgresAddress::parse(url);
        EXPECT_EQ(a.host(), f.host);
        EXPECT_EQ(a.port(), QString::number(f.port));
        EXPECT_EQ(a.database(), f.database);
        EXPECT_EQ(a.user(), f.user);
        EXPECT_EQ(a.password(), f.password);
        const ServerFields back = ServerFieldsOf(url);
        EXPECT_EQ(back.database, f.database);
        EXPECT_EQ(back.user, f.user);
        EXPECT_EQ(back.password, f.password);
    }
}

TEST(ServerUrl, AnAddressWithoutPasswordHasNoPasswordPart) {
    EXPECT_EQ(PostgresUrlFrom({u"db.shop"_qs, 5432, u"jinlv"_qs, u"boss"_qs, {}}),
              u"postgresql://boss@db.shop:5432/jinlv"_qs);
    EXPECT_TRUE(ServerFieldsOf(u"sqlite:/shop/LanxDb.db"_qs).host.isEmpty());
}

}  // namespace
}  // namespace jinlv
