#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "store/RecentDatabases.h"

namespace jinlv {
namespace {

TEST(RecentDatabases, NewestFirstWithoutRepeatsAndCutAtTheLimit) {
    QStringList recent;
    for (int i = 1; i <= 10; ++i) recent = WithRecentDatabase(recent, u"sqlite:/shop/%1.db"_qs.arg(i));
    ASSERT_EQ(recent.size(), kRecentDatabaseLimit);
    EXPECT_EQ(recent.first(), u"sqlite:/shop/10.db"_qs);
    EXPECT_EQ(recent.last(), u"sqlite:/shop/3.db"_qs);

    // Opening one from further down moves it to the top, once.
    recent = WithRecentDatabase(recent, u"sqlite:/shop/5.db"_qs);
    EXPECT_EQ(recent.first(), u"sqlite:/shop/5.db"_qs);
    EXPECT_EQ(recent.count(u"sqlite:/shop/5.db"_qs), 1);
    EXPECT_EQ(recent.size(), kRecentDatabaseLimit);
    EXPECT_EQ(recent.value(1), u"sqlite:/shop/10.db"_qs);

    // The same server database with another password is the same entry.
    recent = WithRecentDatabase(recent, u"postgresql://boss:one@db.shop:5432/jinlv"_qs);
    recent = WithRecentDatabase(recent, u"postgresql://boss:two@db.shop:5432/jinlv"_qs);
    EXPECT_EQ(recent.first(), u"postgresql://boss@db.shop:5432/jinlv"_qs);
    EXPECT_EQ(recent.count(u"postgresql://boss@db.shop:5432/jinlv"_qs), 1);
    EXPECT_EQ(recent.value(1), u"sqlite:/shop/5.db"_qs);
}

TEST(RecentDatabases, AnAddressIsKeptWithoutItsPassword) {
    struct Case {
        QString url;
        QString kept;
    };
    const Case cases[] = {
        {u"postgresql://boss:s3cret@db.shop:5433/jinlv"_qs, u"postgresql://boss@db.shop:5433/jinlv"_qs},
        {u"postgresql://boss@db.shop/jinlv?password=s3cret&sslmode=require"_qs,
         u"postgresql://boss@db.shop/jinlv?sslmode=require"_qs},
        {u"postgres://boss:s3cret@db.shop/jinlv?sslpassword=s3cret"_qs, u"postgres://boss@db.shop/jinlv"_qs},
        {u"postgresql://boss:s%40cr%3Aet@db.shop/jinlv"_qs, u"postgresql://boss@db.shop/jinlv"_qs},
        {u"postgresql://boss@db.shop/jinlv"_qs, u"postgresql://boss@db.shop/jinlv"_qs},
        {u"sqlite:/shop/LanxDb.db"_qs, u"sqlite:/shop/LanxDb.db"_qs},
        {u"host=db.shop password='s3 cr\\'et' dbname=jinlv sslpassword=s3cret user=boss"_qs,
         u"host=db.shop dbname=jinlv user=boss"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_EQ(AddressToRemember(c.url), c.kept);
    }
}

TEST(RecentDatabases, TheSettingsFileNeverHoldsAPassword) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"jinlv.conf"_qs);
    {
        QSettings settings(file, QSettings::IniFormat);
        RememberDatabase(settings, u"sqlite:/shop/LanxDb.db"_qs);
        RememberDatabase(settings, u"postgresql://boss:Pa55word@db.shop:5432/jinlv?password=Pa55word"_qs);
        RememberDatabase(settings, u"postgresql://clerk:s3cret@db.shop/other"_qs);
        RememberDatabase(settings, u"postgresql://boss:Pa55word@db.shop:5432/jinlv"_qs);
    }
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray text = read.readAll();
    EXPECT_FALSE(text.contains("Pa55word")) << text.toStdString();
    EXPECT_FALSE(text.contains("s3cret")) << text.toStdString();

    QSettings again(file, QSettings::IniFormat);
    EXPECT_EQ(ReadRecentDatabases(again),
              (QStringList{u"postgresql://boss@db.shop:5432/jinlv"_qs, u"postgresql://clerk@db.shop/other"_qs,
                           u"sqlite:/shop/LanxDb.db"_qs}));
}

TEST(RecentDatabases, APasswordWrittenIntoTheFileByHandIsNotReadBack) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"jinlv.conf"_qs);
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(u"recentDatabases"_qs, QStringList{u"postgresql://boss:s3cret@db.shop/jinlv"_qs});
    }
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(ReadRecentDatabases(settings), QStringList{u"postgresql://boss@db.shop/jinlv"_qs});
}

}  // namespace
}  // namespace jinlv
