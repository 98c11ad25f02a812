// Cold start of the app as its program starts it (AppMain::run, the body of
// main), against yardsticks: the text window from this same binary (every
// library the app links, none of its work) and the empty and text windows of
// a Qt-only binary. Times run from starting the process to:
//   first frame     the tab bar's first paint;
//   busy home       the first paint once the launch gate let the home's first
//                   request out (its busy indicator);
//   answered home   the first paint of the home's tiles once the tile list's
//                   answer is in: what the patient waits for.
// The app is timed in both builds (region and single hospital), for a new
// patient (nothing stored but the guide seen: no token, no tiles) and a
// returning one (the token, the tiles and the parameters of an earlier
// launch), talking to the loopback sandbox as in the demo. For each the time
// from the first frame to the answered home is split at every hop of its
// chain of requests (HopSplit.h). Runs offscreen and, when DISPLAY names a
// display (e.g. under xvfb-run), on it too, where the shared OpenGL context
// the web engine needs is timed on a line of its own, and where a watcher of
// the screen's pixels (bench_pixel_watch) checks each stamp against the
// moment its frame reached the screen. Ratios are printed last.
//
//   bench_startup [--runs N]     N launches of each kind per platform (15)

#include "AppLaunchProbe.h"
#include "BenchSandbox.h"
#include "ChildRuns.h"
#include "FrameProbe.h"
#include "HopSplit.h"
#include "TextWindow.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

int runChild(int argc, char **argv, const QByteArray &kind)
{
    if (kind == "app" || kind == "app-single")
        return AppLaunchProbe::run(argv[0], -1, kind == "app-single");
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
    FrameProbe probe([&window](QObject *widget) { return widget == &window; }, -1);
    probe.watchApplication();
    window.show();
    return app.exec();
}

bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

// What a launch finds stored.
enum class Stored { Nothing, NewPatient, ReturningRegion, ReturningSingle };

struct Kind
{
    const char *name;
    QString program;
    QStringList arguments;
    Stored stored = Stored::Nothing;
    bool app() const { return stored != Stored::Nothing; }
};

struct Times
{
    std::map<QByteArray, std::vector<double>> stages;
    std::vector<HopSplit::Split> splits;
    std::map<QByteArray, std::vector<double>> lagMs; // stamp minus the pixels' change, per stage
    std::vector<double> bracketMs;                   // how closely the watcher saw the changes
    QByteArray mapped;
};

const std::vector<QByteArray> kAppStages{"first", "busy", "answered"};

// The screen watcher's changes of each region: (before, after) in microseconds.
using Changes = std::map<QByteArray, std::vector<std::pair<long long, long long>>>;

class PixelWatch
{
public:
    bool start(const QStringList &regions, const QProcessEnvironment &env)
    {
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(PC_PIXEL_WATCH), regions);
        QByteArray out;
        while (!out.contains("ready\n") && m_process.waitForReadyRead(10000))
            out += m_process.readAllStandardOutput();
        m_out = out.mid(out.indexOf("ready\n") + 6);
        return out.contains("ready\n");
    }

    Changes stop()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
        m_out += m_process.readAllStandardOutput();
        Changes changes;
        for (const QByteArray &line : m_out.split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 3 && f[0] != "polls")
                changes[f[0]].push_back({f[1].toLongLong(), f[2].toLongLong()});
        }
        return changes;
    }

private:
    QProcess m_process;
    QByteArray m_out;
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
    QTemporaryDir roots;
    const QString guideSeen = roots.filePath(QStringLiteral("guide-seen"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATIENT_CLIENT_CONFIG"), sandbox.appConfigPath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const auto withRoot = [](QProcessEnvironment e, const QString &root) {
        e.insert(QStringLiteral("PATIENT_CLIENT_DATA_ROOT"), root);
        return e;
    };
    const QString self = QCoreApplication::applicationFilePath();
    ChildRuns::run(self, {QStringLiteral("--child"), QStringLiteral("prepare")}, withRoot(env, guideSeen));

    // A returning patient's store: an earlier launch of that build to its answered home.
    const QString returningRegion = roots.filePath(QStringLiteral("returning-region"));
    const QString returningSingle = roots.filePath(QStringLiteral("returning-single"));
    for (const auto &[root, kind] : {std::pair{returningRegion, "app"}, std::pair{returningSingle, "app-single"}}) {
        if (!copyTree(guideSeen, root)
            || !ChildRuns::run(self, {QStringLiteral("--child"), QString::fromLatin1(kind)}, withRoot(env, root),
                               "answered")
                    .ok()) {
            std::fprintf(stderr, "bench_startup: the launch that stores a returning patient's home failed\n");
            return 1;
        }
    }
    sandbox.takeServed();

    const QString qtOnly = QStringLiteral(PC_QT_WINDOW_BENCH);
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    std::vector<const char *> platforms{"offscreen"};
    if (display)
        platforms.push_back("display");

    std::map<std::string, std::map<std::string, Times>> results;
    int retries = 0;
    int launch = 0;
    for (const char *platform : platforms) {
        const bool onDisplay = QByteArray(platform) == "display";
        QProcessEnvironment platformEnv = env;
        // Offscreen with a display named would still make its OpenGL on it.
        if (onDisplay)
            platformEnv.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            platformEnv.remove(QStringLiteral("DISPLAY"));
        const QStringList appArgs{QStringLiteral("--child"), QStringLiteral("app")};
        const QStringList singleArgs{QStringLiteral("--child"), QStringLiteral("app-single")};
        std::vector<Kind> kinds{
            {"Qt-only empty window", qtOnly, {QStringLiteral("empty")}},
            {"Qt-only text window", qtOnly, {QStringLiteral("text")}},
            {"app binary's text window", self, {QStringLiteral("--child"), QStringLiteral("text")}},
            {"app, region, new patient", self, appArgs, Stored::NewPatient},
            {"app, region, returning patient", self, appArgs, Stored::ReturningRegion},
            {"app, single hospital, new patient", self, singleArgs, Stored::NewPatient},
            {"app, single hospital, returning patient", self, singleArgs, Stored::ReturningSingle},
        };
        if (onDisplay)
            kinds.push_back(
                {"Qt-only empty window with the shared OpenGL context", qtOnly, {QStringLiteral("empty-gl")}});

        // Where each kind's stages show on the screen, from its warm-up.
        std::map<std::string, QStringList> regions;
        const auto launchOnce = [&](const Kind &kind, bool measured) {
            QString root = guideSeen;
            if (kind.stored == Stored::NewPatient) {
                root = roots.filePath(QStringLiteral("new-%1").arg(++launch));
                copyTree(guideSeen, root);
            } else if (kind.stored == Stored::ReturningRegion) {
                root = returningRegion;
            } else if (kind.stored == Stored::ReturningSingle) {
                root = returningSingle;
            }
            const QProcessEnvironment launchEnv = withRoot(platformEnv, root);
            PixelWatch watch;
            const bool watching =
                onDisplay && measured && !regions[kind.name].isEmpty() && watch.start(regions[kind.name], launchEnv);
            const QByteArray last = kind.app() ? "answered" : "first";
            const ChildRuns::Report report =
                measured ? ChildRuns::runRetried(kind.program, kind.arguments, launchEnv, &retries, last)
                         : ChildRuns::run(kind.program, kind.arguments, launchEnv, last);
            const Changes changes = watching ? watch.stop() : Changes();
            const QList<QByteArray> served = sandbox.takeServed();
            if (kind.stored == Stored::NewPatient)
                QDir(root).removeRecursively();
            if (!report.ok())
                return report.ok();
            if (!measured) {
                // A band at the top of what each stage painted is enough to see it change,
                // and small enough for the watcher to read it again within a millisecond.
                for (const auto &[stage, rect] : report.rects) {
                    QList<QByteArray> xywh = rect.split(',');
                    if (xywh.size() == 4)
                        xywh[3] = QByteArray::number(std::min(xywh[3].toInt(), 48));
                    regions[kind.name] << QString::fromLatin1(stage + ':' + xywh.join(','));
                }
                return true;
            }
            Times &times = results[platform][kind.name];
            for (const auto &[stage, ms] : report.stagesMs)
                times.stages[stage].push_back(ms);
            times.mapped = report.mapped;
            const auto absolute = [&report](const QByteArray &stage) {
                return report.startUs + (long long)(report.ms(stage) * 1000);
            };
            if (kind.app())
                times.splits.push_back(HopSplit::split(HopSplit::hopsOf(report.hops, served), "300106",
                                                       absolute("first"), absolute("answered")));
            // Each stage's stamp beside the first change of its region after the stage before.
            long long previous = 0;
            for (const QByteArray &stage : kind.app() ? kAppStages : std::vector<QByteArray>{"first"}) {
                const auto it = changes.find(stage);
                if (it == changes.end())
                    continue;
                for (const auto &[before, after] : it->second) {
                    if (after <= previous)
                        continue;
                    times.lagMs[stage].push_back((absolute(stage) - after) / 1000.0);
                    times.bracketMs.push_back((after - before) / 1000.0);
                    previous = after;
                    break;
                }
            }
            return true;
        };

        // One warm-up of each, so all start from the same file cache.
        for (const Kind &kind : kinds)
            launchOnce(kind, false);
        for (int i = 0; i < runs; ++i) {
            // Side by side, so all see the same machine.
            for (const Kind &kind : kinds) {
                if (!launchOnce(kind, true)) {
                    std::fprintf(stderr, "bench_startup: %s (%s) did not paint\n", kind.name, platform);
                    return 1;
                }
            }
        }
    }

    const auto median = [](const Times &times, const QByteArray &stage) {
        const auto it = times.stages.find(stage);
        return it == times.stages.end() ? 0.0 : ChildRuns::median(it->second);
    };
    const auto fastest = [](const Times &times, const QByteArray &stage) {
        const auto it = times.stages.find(stage);
        return it == times.stages.end() ? 0.0 : ChildRuns::fastest(it->second);
    };
    std::printf("medians (fastest) of %d launches each; %d launches tried again; load average %s at the end\n", runs,
                retries, ChildRuns::loadAverage().constData());
    for (const char *platform : platforms) {
        std::map<std::string, Times> &r = results[platform];
        for (const auto &[name, times] : r) {
            std::printf("%s, %s: first frame %.1f ms (%.1f)", platform, name.c_str(), median(times, "first"),
                        fastest(times, "first"));
            if (times.stages.count("answered"))
                std::printf(", busy home %.1f ms (%.1f), answered home %.1f ms (%.1f)", median(times, "busy"),
                            fastest(times, "busy"), median(times, "answered"), fastest(times, "answered"));
            std::printf("; optional libraries loaded: %s\n", times.mapped.constData());
        }
        if (QByteArray(platform) == "display") {
            const double withContext = median(r["Qt-only empty window with the shared OpenGL context"], "first");
            const double without = median(r["Qt-only empty window"], "first");
            std::printf("display, the shared OpenGL context at start: %+.1f ms (%.1f with it, %.1f without)\n",
                        withContext - without, withContext, without);
        }
    }
    for (const char *platform : platforms) {
        for (const auto &[name, times] : results[platform]) {
            if (times.splits.empty())
                continue;
            std::vector<int> connections, handshakes;
            for (const HopSplit::Split &s : times.splits) {
                connections.push_back(s.connections);
                handshakes.push_back(s.handshakes);
            }
            std::sort(connections.begin(), connections.end());
            std::sort(handshakes.begin(), handshakes.end());
            std::printf("%s, %s: first frame to answered home, medians in ms (%d connections, %d handshakes on "
                        "the way):\n ",
                        platform, name.c_str(), connections[connections.size() / 2], handshakes[handshakes.size() / 2]);
            double sum = 0;
            QByteArray funcode;
            for (const HopSplit::Segment &segment : HopSplit::medians(times.splits)) {
                const int space = segment.name.indexOf(' ');
                const QByteArray code = space > 0 ? segment.name.left(space) : QByteArray();
                if (code != funcode) {
                    std::printf("\n   %s:", code.isEmpty() ? "then" : code.constData());
                    funcode = code;
                }
                std::printf(" %s %.1f", segment.name.mid(space + 1).constData(), segment.ms);
                sum += segment.ms;
            }
            std::printf("\n   sum of medians %.1f ms\n", sum);
        }
    }
    if (display) {
        for (const auto &[name, times] : results["display"]) {
            if (times.lagMs.empty())
                continue;
            std::printf("display, %s: stamp after the pixels changed (median, ms):", name.c_str());
            for (const auto &[stage, lags] : times.lagMs)
                std::printf(" %s %+.1f (%zu seen)", stage.constData(), ChildRuns::median(lags), lags.size());
            std::printf("; the watcher saw a change within %.1f ms\n", ChildRuns::median(times.bracketMs));
        }
    }
    for (const char *platform : platforms) {
        std::map<std::string, Times> &r = results[platform];
        const double text = median(r["app binary's text window"], "first");
        const double qtText = median(r["Qt-only text window"], "first");
        const double qtEmpty = median(r["Qt-only empty window"], "first");
        const Times &region = r["app, region, new patient"];
        std::printf("%s ratio text window, app binary / Qt-only binary: %.2fx (aim <= 1.15x)\n", platform,
                    text / qtText);
        std::printf("%s ratio app first frame / Qt-only empty window: %.2fx\n", platform,
                    median(region, "first") / qtEmpty);
        std::printf("%s ratio busy home / text window: %.2fx\n", platform, median(region, "busy") / text);
        for (const char *name : {"app, single hospital, returning patient", "app, single hospital, new patient",
                                 "app, region, returning patient"})
            std::printf("%s ratio answered home / text window, %s: %.2fx\n", platform, name + 5,
                        median(r[name], "answered") / text);
        std::printf("%s ratio app first frame / text window: %.2fx (aim <= 1.10x)\n", platform,
                    median(region, "first") / text);
        std::printf("%s ratio answered home / text window, region, new patient: %.2fx (aim <= %s)\n", platform,
                    median(region, "answered") / text, QByteArray(platform) == "display" ? "1.6x" : "2.0x");
    }
    return 0;
}
