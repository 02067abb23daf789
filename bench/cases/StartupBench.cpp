// Start-up of the desktop program: from process start until the login dialog is on screen (offscreen
// platform), once on a fresh data folder (the database is created) and once on an existing database.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Starts the program and returns the seconds until it reports the login dialog; negative on failure.
double secondsUntilLoginShown(const QString& dataDir) {
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    app.start(QStringLiteral(JINLV_APP_PATH), {u"--data"_qs, dataDir, u"--exit-when-login-shown"_qs});
    QByteArray out;
    while (!out.contains("login-shown\n")) {
        if (!app.waitForReadyRead(10000)) return -1;
        out += app.readAllStandardOutput();
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    app.waitForFinished(10000);
    return seconds;
}

void BM_StartUntilLogin_FreshDataFolder(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        const double s = secondsUntilLoginShown(dir.path());
        if (s < 0) {
            state.SkipWithError("the program did not show its login dialog");
            return;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_StartUntilLogin_FreshDataFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartUntilLogin_ExistingDatabase(benchmark::State& state) {
    QTemporaryDir dir;
    if (secondsUntilLoginShown(dir.path()) < 0) {
        state.SkipWithError("the program did not show its login dialog");
        return;
    }
    for (auto _ : state) {
        const double s = secondsUntilLoginShown(dir.path());
        if (s < 0) {
            state.SkipWithError("the program did not show its login dialog");
            return;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_StartUntilLogin_ExistingDatabase)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
