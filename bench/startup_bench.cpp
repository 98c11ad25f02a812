// Cold start of the app as its program starts it (AppMain::run, the body of
// main), against yardsticks: the text window from this same binary (every
// library the app links, none of its work) and the empty and text windows of
// a Qt-only binary. Times run from starting the process to the app's first
// frame (the tab bar's first paint) and to its completed home (the frame after
// the work the launch holds until that first frame). The app talks to the
// loopback sandbox as in the demo. Runs offscreen and, when DISPLAY names a
// display (e.g. under xvfb-run), on it too, where the shared OpenGL context
// the web engine needs is timed on a line of its own. Ratios are printed last.
//
//   bench_startup [--runs N]     N launches of each kind per platform (15)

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
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

int runChild(int argc, char **argv, const QByteArray &kind)
{
    if (kind == "app")
        return AppLaunchProbe::run(argv[0], -1);
    if (kind == "prepare") {
        // Measured launches are ordinary ones of a version whose guide was seen.
        QCoreApplication app(argc, argv);
        UserDefaultsUtils::saveBoolValue(true, BundleInfo::shortVersion());
        return 0;
    }
    QApplication app(argc, argv);
    TextWindow::useAppFont();
    TextWindow window;
    window.resize(375, 667);
    FrameProbe probe([&window](QObject *widget) { return widget == &window; }, {}, -1);
    probe.watchApplication();
    window.show();
    return app.exec();
}

struct Kind
{
    const char *name;
    QString program;
    QStringList arguments;
};

struct Times
{
    std::vector<double> first;
    std::vector<double> completed;
    QByteArray mapped;
};

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--child")
            return runChild(argc, argv, QByteArray(argv[i + 1]));

    QCoreApplication app(argc, argv);
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());

    BenchSandbox sandbox;
    QString error;
    if (!sandbox.start(&error)) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATIENT_CLIENT_DATA_ROOT"), root.path());
    env.insert(QStringLiteral("PATIENT_CLIENT_CONFIG"), sandbox.appConfigPath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString self = QCoreApplication::applicationFilePath();
    QProcess prepare;
    prepare.setProcessEnvironment(env);
    prepare.start(self, {QStringLiteral("--child"), QStringLiteral("prepare")});
    prepare.waitForFinished(60000);

    const QString qtOnly = QStringLiteral(PC_QT_WINDOW_BENCH);
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    std::vector<const char *> platforms{"offscreen"};
    if (display)
        platforms.push_back("display");

    std::map<std::string, std::map<std::string, Times>> results;
    int retries = 0;
    for (const char *platform : platforms) {
        QProcessEnvironment platformEnv = env;
        // Offscreen with a display named would still make its OpenGL on it.
        if (QByteArray(platform) == "display")
            platformEnv.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            platformEnv.remove(QStringLiteral("DISPLAY"));
        std::vector<Kind> kinds{
            {"Qt-only empty window", qtOnly, {QStringLiteral("empty")}},
            {"Qt-only text window", qtOnly, {QStringLiteral("text")}},
            {"app binary's text window", self, {QStringLiteral("--child"), QStringLiteral("text")}},
            {"app", self, {QStringLiteral("--child"), QStringLiteral("app")}},
        };
        if (QByteArray(platform) == "display")
            kinds.push_back(
                {"Qt-only empty window with the shared OpenGL context", qtOnly, {QStringLiteral("empty-gl")}});
        // One warm-up of each, so all start from the same file cache.
        for (const Kind &kind : kinds)
            ChildRuns::run(kind.program, kind.arguments, platformEnv);
        for (int i = 0; i < runs; ++i) {
            // Side by side, so all see the same machine.
            for (const Kind &kind : kinds) {
                const ChildRuns::Report report =
                    ChildRuns::runRetried(kind.program, kind.arguments, platformEnv, &retries);
                if (!report.ok()) {
                    std::fprintf(stderr, "bench_startup: %s (%s) did not paint\n", kind.name, platform);
                    return 1;
                }
                Times &times = results[platform][kind.name];
                times.first.push_back(report.firstMs);
                times.completed.push_back(report.completedMs);
                times.mapped = report.mapped;
            }
        }
    }

    std::printf("medians (fastest) of %d launches each; %d launches tried again; load average %s at the end\n", runs,
                retries, ChildRuns::loadAverage().constData());
    for (const char *platform : platforms) {
        std::map<std::string, Times> &r = results[platform];
        for (const auto &[name, times] : r)
            std::printf("%s, %s: first frame %.1f ms (%.1f); optional libraries loaded: %s\n", platform, name.c_str(),
                        ChildRuns::median(times.first), ChildRuns::fastest(times.first), times.mapped.constData());
        const Times &appTimes = r["app"];
        std::printf("%s, app: completed home %.1f ms (%.1f)\n", platform, ChildRuns::median(appTimes.completed),
                    ChildRuns::fastest(appTimes.completed));
        if (QByteArray(platform) == "display") {
            const double withContext =
                ChildRuns::median(r["Qt-only empty window with the shared OpenGL context"].first);
            const double without = ChildRuns::median(r["Qt-only empty window"].first);
            std::printf("display, the shared OpenGL context at start: %+.1f ms (%.1f with it, %.1f without)\n",
                        withContext - without, withContext, without);
        }
    }
    for (const char *platform : platforms) {
        std::map<std::string, Times> &r = results[platform];
        const double text = ChildRuns::median(r["app binary's text window"].first);
        const double qtText = ChildRuns::median(r["Qt-only text window"].first);
        const double qtEmpty = ChildRuns::median(r["Qt-only empty window"].first);
        std::printf("%s ratio text window, app binary / Qt-only binary: %.2fx (aim <= 1.15x)\n", platform,
                    text / qtText);
        std::printf("%s ratio app first frame / Qt-only empty window: %.2fx\n", platform,
                    ChildRuns::median(r["app"].first) / qtEmpty);
        std::printf("%s ratio completed home / text window: %.2fx (aim <= 1.5x)\n", platform,
                    ChildRuns::median(r["app"].completed) / text);
        std::printf("%s ratio app first frame / text window: %.2fx (aim <= 1.10x)\n", platform,
                    ChildRuns::median(r["app"].first) / text);
    }
    return 0;
}
