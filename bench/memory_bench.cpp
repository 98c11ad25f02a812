// Resident memory of the app at its answered home, started as its program
// starts it (AppMain::run) against the loopback sandbox, beside the floor of
// a Qt-only empty window on the same platform (a binary of Qt Widgets alone,
// in a window of the same size and font), both measured the same time after
// their last stamp: the app's answered home (the tiles from the tile list's
// answer) and the floor's first frame. The home shows no page, no code and no
// map: none of the libraries opened on first use may be loaded. Prints each
// run with the load, the medians, the app's increment over the floor broken
// down by where the memory is (MemoryMap.h), and the ratio last.
//
//   bench_memory [--runs N] [--settle-ms MS]
//
// With a display (DISPLAY set, e.g. under xvfb-run) the children draw on it,
// as the app does; without one they run offscreen.

#include "AppLaunchProbe.h"
#include "BenchSandbox.h"
#include "ChildRuns.h"
#include "MemoryMap.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <vector>

namespace {

int settleMs = 3000;

int runChild(int argc, char **argv, const QByteArray &kind)
{
    if (kind == "home")
        return AppLaunchProbe::run(argv[0], settleMs);
    QCoreApplication app(argc, argv);
    UserDefaultsUtils::saveBoolValue(true, BundleInfo::shortVersion());
    return 0;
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
    const QStringList home{QStringLiteral("--child"), QStringLiteral("home"), QStringLiteral("--settle-ms"), settle};
    ChildRuns::run(self, {QStringLiteral("--child"), QStringLiteral("prepare")}, env);
    // The patient's home as it is stored after a first launch.
    ChildRuns::run(
        self, {QStringLiteral("--child"), QStringLiteral("home"), QStringLiteral("--settle-ms"), QStringLiteral("0")},
        env, "answered");
    std::printf("platform: %s\n", display ? "display" : "offscreen");

    std::vector<double> floorMb, homeMb;
    std::map<QByteArray, std::vector<double>> floorKinds, homeKinds;
    QByteArray loaded;
    QList<QByteArray> floorMappings, homeMappings;
    int retries = 0;
    for (int i = 0; i < runs; ++i) {
        const ChildRuns::Report q = ChildRuns::runRetried(
            QStringLiteral(PC_QT_WINDOW_BENCH), {QStringLiteral("empty"), QStringLiteral("--settle-ms"), settle}, env,
            &retries, "first", true);
        const ChildRuns::Report h = ChildRuns::runRetried(self, home, env, &retries, "answered", true);
        if (q.rssKb <= 0 || h.rssKb <= 0) {
            std::fprintf(stderr, "bench_memory: a child did not report\n");
            return 1;
        }
        loaded = h.mapped;
        floorMappings = q.mappings;
        homeMappings = h.mappings;
        const MemoryMap floorMap = MemoryMap::parse(q.memory);
        const MemoryMap homeMap = MemoryMap::parse(h.memory);
        std::printf("run %d (load %s): Qt-only empty window %.1f MB, home %.1f MB; increment", i + 1,
                    ChildRuns::loadAverage().constData(), q.rssKb / 1024.0, h.rssKb / 1024.0);
        for (const char *kind : MemoryMap::kinds) {
            floorKinds[kind].push_back(floorMap.kb(kind) / 1024.0);
            homeKinds[kind].push_back(homeMap.kb(kind) / 1024.0);
            std::printf(" %s %+.1f", kind, (homeMap.kb(kind) - floorMap.kb(kind)) / 1024.0);
        }
        std::printf(" MB\n");
        floorMb.push_back(q.rssKb / 1024.0);
        homeMb.push_back(h.rssKb / 1024.0);
    }
    const double q = ChildRuns::median(floorMb);
    const double h = ChildRuns::median(homeMb);
    std::printf("medians of %d runs: Qt-only empty window %.1f MB; app at its answered home %.1f MB\n", runs, q, h);
    std::printf("launches tried again: %d\n", retries);
    std::printf("optional libraries (web engine, camera, codes, positioning, OpenGL) loaded at the home: %s\n",
                loaded.constData());
    std::printf("where it is, medians (Qt-only empty window -> home, increment):");
    for (const char *kind : MemoryMap::kinds) {
        const double f = ChildRuns::median(floorKinds[kind]);
        const double m = ChildRuns::median(homeKinds[kind]);
        std::printf(" %s %.1f -> %.1f (%+.1f);", kind, f, m, m - f);
    }
    std::printf("\nthe mappings the home holds most more of than the Qt-only window (last run, MB):\n");
    std::map<QByteArray, long> floorByPath;
    for (const QByteArray &line : floorMappings)
        floorByPath[line.mid(line.indexOf(' ') + 1)] = line.left(line.indexOf(' ')).toLong();
    for (const QByteArray &line : homeMappings) {
        const QByteArray path = line.mid(line.indexOf(' ') + 1);
        const long more = line.left(line.indexOf(' ')).toLong() - floorByPath[path];
        if (more >= 200)
            std::printf("  %+.1f %s\n", more / 1024.0, path.constData());
    }
    std::printf("app's increment over the Qt-only empty window: %+.1f MB (aim <= 20 MB)\n", h - q);
    std::printf("ratio home / Qt-only empty window: %.2fx\n", h / q);
    return 0;
}
