// Resident memory of the app at its painted home, started as its program
// starts it (AppMain::run) against the loopback sandbox, beside two floors,
// all measured the same time after their first frame in windows of the same
// size and font:
//   the Qt-only empty window: a binary of Qt Widgets alone;
//   the old floor: an empty window in the app's binary with the shared OpenGL
//   context the web engine needs made before the application, as every start
//   of the app once did.
// The home shows no page, no code and no map: none of the libraries opened on
// first use may be loaded. Prints each run with the load, the medians, the
// app's increment over the Qt-only window, and the ratios last.
//
//   bench_memory [--runs N] [--settle-ms MS]
//
// With a display (DISPLAY set, e.g. under xvfb-run) the children draw on it,
// as the app does; without one they run offscreen, where an OpenGL context
// costs next to nothing.

#include "AppLaunchProbe.h"
#include "BenchSandbox.h"
#include "ChildRuns.h"
#include "FrameProbe.h"
#include "TextWindow.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

int settleMs = 3000;

int runChild(int argc, char **argv, const QByteArray &kind)
{
    if (kind == "home")
        return AppLaunchProbe::run(argv[0], settleMs);
    if (kind == "prepare") {
        QCoreApplication app(argc, argv);
        UserDefaultsUtils::saveBoolValue(true, BundleInfo::shortVersion());
        return 0;
    }
    // The old floor.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TextWindow::useAppFont();
    QWidget window;
    window.resize(375, 667);
    FrameProbe probe([&window](QObject *widget) { return widget == &window; }, {}, settleMs);
    probe.watchApplication();
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());
        if (QByteArray(argv[i]) == "--settle-ms")
            settleMs = std::max(0, QByteArray(argv[i + 1]).toInt());
    }
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--child")
            return runChild(argc, argv, QByteArray(argv[i + 1]));

    QCoreApplication app(argc, argv);
    BenchSandbox sandbox;
    QString error;
    if (!sandbox.start(&error)) {
        std::fprintf(stderr, "bench_memory: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (display)
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PATIENT_CLIENT_DATA_ROOT"), root.path());
    env.insert(QStringLiteral("PATIENT_CLIENT_CONFIG"), sandbox.appConfigPath());
    const QString self = QCoreApplication::applicationFilePath();
    const QString settle = QString::number(settleMs);
    ChildRuns::run(self, {QStringLiteral("--child"), QStringLiteral("prepare")}, env);
    std::printf("platform: %s\n", display ? "display" : "offscreen");

    std::vector<double> qtEmpty, oldFloor, home;
    QByteArray loaded;
    int retries = 0;
    for (int i = 0; i < runs; ++i) {
        const ChildRuns::Report q = ChildRuns::runRetried(
            QStringLiteral(PC_QT_WINDOW_BENCH), {QStringLiteral("empty"), QStringLiteral("--settle-ms"), settle}, env,
            &retries, true);
        const ChildRuns::Report f = ChildRuns::runRetried(
            self, {QStringLiteral("--child"), QStringLiteral("floor"), QStringLiteral("--settle-ms"), settle}, env,
            &retries, true);
        const ChildRuns::Report h = ChildRuns::runRetried(
            self, {QStringLiteral("--child"), QStringLiteral("home"), QStringLiteral("--settle-ms"), settle}, env,
            &retries, true);
        if (q.rssKb <= 0 || f.rssKb <= 0 || h.rssKb <= 0) {
            std::fprintf(stderr, "bench_memory: a child did not report\n");
            return 1;
        }
        loaded = h.mapped;
        std::printf("run %d (load %s): Qt-only empty window %.1f MB, old floor %.1f MB, home %.1f MB, "
                    "ratio to the old floor %.2f\n",
                    i + 1, ChildRuns::loadAverage().constData(), q.rssKb / 1024.0, f.rssKb / 1024.0, h.rssKb / 1024.0,
                    double(h.rssKb) / f.rssKb);
        qtEmpty.push_back(q.rssKb / 1024.0);
        oldFloor.push_back(f.rssKb / 1024.0);
        home.push_back(h.rssKb / 1024.0);
    }
    const double q = ChildRuns::median(qtEmpty);
    const double f = ChildRuns::median(oldFloor);
    const double h = ChildRuns::median(home);
    std::printf("medians of %d runs: Qt-only empty window %.1f MB; old floor (an empty window with the shared "
                "OpenGL context, app binary) %.1f MB; app at its painted home %.1f MB\n",
                runs, q, f, h);
    std::printf("launches tried again: %d\n", retries);
    std::printf("optional libraries (web engine, camera, codes, positioning, OpenGL) loaded at the home: %s\n",
                loaded.constData());
    std::printf("app's increment over the Qt-only empty window: %+.1f MB\n", h - q);
    std::printf("ratio home / Qt-only empty window: %.2fx\n", h / q);
    std::printf("ratio home / old floor: %.2fx (aim <= 1.25x)\n", h / f);
    return 0;
}
