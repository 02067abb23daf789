#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>

#include "TestDatabase.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (jinlv::test::skipWholeRun()) {
        // scripts/test always names a server: there a suite without one is a failure, not a skip.
        if (qEnvironmentVariableIntValue("JINLV_TEST_PG_REQUIRED") == 1) {
            std::fprintf(stderr, "JINLV_TEST_ENGINE=pg but JINLV_TEST_PG names no server\n");
            return 1;
        }
        return 77;
    }
    const int result = RUN_ALL_TESTS();
    jinlv::test::cleanUpServer();
    return result;
}
