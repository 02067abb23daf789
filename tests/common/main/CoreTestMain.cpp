#include <gtest/gtest.h>

#include <QCoreApplication>

#include "TestDatabase.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (jinlv::test::skipWholeRun()) return 77;
    const int result = RUN_ALL_TESTS();
    jinlv::test::cleanUpServer();
    return result;
}
