#include <gtest/gtest.h>

#include <QCoreApplication>

#include "store/StartOptions.h"

namespace jinlv {
namespace {

// The settings' organisation name does not move the data folder of a shop that started before it was set.
TEST(StartOptions, TheDataFolderDoesNotMoveWithTheOrganisationName) {
    const QString before = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName({});
    const QString withoutName = DefaultDataDir();
    QCoreApplication::setOrganizationName(u"jinlv"_qs);
    const QString withName = DefaultDataDir();
    QCoreApplication::setOrganizationName(before);
    EXPECT_EQ(withName, withoutName);
    EXPECT_TRUE(withoutName.endsWith(u'/' + QCoreApplication::applicationName()))
        << withoutName.toStdString();
}

}  // namespace
}  // namespace jinlv
