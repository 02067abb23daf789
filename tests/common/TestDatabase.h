#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "store/Database.h"
#include "store/Notice.h"

namespace jinlv::test {

// JINLV_TEST_ENGINE=pg runs the core suites against the server named by JINLV_TEST_PG
// (postgresql://user@host:port/maintenance-db); otherwise they run on SQLite files.
bool usingPostgres();
// True when PostgreSQL was asked for but no server was named: the whole run is skipped.
bool skipWholeRun();
// Drops the per-process template database on the server (called once after all tests).
void cleanUpServer();

// A fresh delivered database for one test, with its own data folder. Removed afterwards.
class TestDatabase {
public:
    TestDatabase();
    // An empty database (no table at all) that the test fills itself, e.g. as an older build left it.
    struct Empty {};
    explicit TestDatabase(Empty);
    ~TestDatabase();
    Database& db() { return *db_; }
    const QString& url() const { return url_; }
    QString dataDir() const { return dir_.path(); }
    // Opens a second connection to the same database, as a second copy of the program would.
    std::unique_ptr<Database> openAnother() const;

private:
    QTemporaryDir dir_;
    QString url_;
    QString serverDbName_;
    std::unique_ptr<Database> db_;
};

// Base fixture for tests that need a delivered database.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { fresh_ = std::make_unique<TestDatabase>(); }
    void TearDown() override { fresh_.reset(); }
    Database& db() { return fresh_->db(); }
    TestDatabase& fresh() { return *fresh_; }

private:
    std::unique_ptr<TestDatabase> fresh_;
};

// Records every notice sent while it lives.
class NoticeRecorder {
public:
    NoticeRecorder() : scope_([this](const Notice& n) { notices.push_back(n); }) {}
    std::vector<Notice> notices;
    QStringList texts() const {
        QStringList out;
        for (const auto& n : notices) out << n.text;
        return out;
    }

private:
    ScopedNoticeHandler scope_;
};

}  // namespace jinlv::test
