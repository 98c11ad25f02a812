// Resident memory of the app at its painted home, beside an empty window
// with the shared OpenGL context the web engine needs: the same font, the
// same window size, both offscreen, measured the same time after their first
// paint, against the same loopback sandbox. The home shows no page, so the
// web engine must not be loaded. Prints each run, the medians, the ratio last.
//
//   bench_memory [--runs N] [--settle-ms MS]
//
// With a display (DISPLAY set, e.g. under xvfb-run) the children draw on it,
// as the app does; without one they run offscreen, where the shared OpenGL
// context costs nothing and the ratio is higher than on a display.

#include "app/AppDelegate.h"
#include "app/RootTabBarController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/TabBar.h"
#include "platform/web/WebEngineLoader.h"

#include "accounts/AccountScreens.h"
#include "accounts/models/AccountsModels.h"
#include "hospitals/HospitalScreens.h"
#include "hospitals/models/HospitalsModels.h"
#include "hospitals/RegionHomeViewController.h"
#include "payments/models/PaymentsModels.h"
#include "registration/models/RegistrationModels.h"
#include "reports/models/ReportsModels.h"
#include "sandbox-service/SandboxServer.h"
#include "sandbox-service/SelfSignedCertificate.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int settleMs = 3000;

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

bool engineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// After the first paint of the watched widget and the settle time, prints
// the resident memory and leaves.
class Measure : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(settleMs, [] {
                std::printf("rss %ld engine %d\n", residentKb(), engineMapped() ? 1 : 0);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int runChild(int argc, char **argv, const QString &kind)
{
    WebEngineLoader::prepareApplication();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("patient-client"));
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    Measure measure;

    if (kind == QLatin1String("empty")) {
        QWidget window;
        window.resize(375, 667);
        window.installEventFilter(&measure);
        window.show();
        return app.exec();
    }

    AccountsModels::registerAll();
    RegistrationModels::registerAll();
    PaymentsModels::registerAll();
    ReportsModels::registerAll();
    HospitalsModels::registerAll();
    HospitalScreens::registerAll();
    AccountScreens::registerAll();
    AppDelegate delegate;
    if (kind == QLatin1String("prepare")) {
        // Measured runs are ordinary launches of a version whose guide was seen.
        UserDefaultsUtils::saveBoolValue(true, BundleInfo::shortVersion());
        return 0;
    }
    RegionHomeViewController::setUpdateCheck([] {});
    delegate.didFinishLaunchingWithOptions();
    delegate.rootViewController()->tabBar()->installEventFilter(&measure);
    return app.exec();
}

struct Sample
{
    long kb = -1;
    bool engine = false;
};

Sample measureOne(const QString &program, const QString &kind, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, {QStringLiteral("--child"), kind, QStringLiteral("--settle-ms"), QString::number(settleMs)});
    Sample sample;
    if (!child.waitForFinished(120000))
        return sample;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 4 && parts[0] == "rss") {
            sample.kb = parts[1].toLong();
            sample.engine = parts[3] == "1";
        }
    }
    return sample;
}

double median(std::vector<long> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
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
        if (QByteArray(argv[i]) == "--child") {
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
        }

    QCoreApplication app(argc, argv);
    // The children ask the loopback sandbox, pinned to a certificate made now.
    QTemporaryDir dir;
    if (!SelfSignedCertificate::write(dir.filePath(QStringLiteral("server.crt")),
                                      dir.filePath(QStringLiteral("server.key")))) {
        std::fprintf(stderr, "bench_memory: cannot make a certificate\n");
        return 1;
    }
    AppConfig &config = AppConfig::instance();
    SandboxSettings settings = SandboxSettings::fromConfig(config);
    settings.certificatePath = dir.filePath(QStringLiteral("server.crt"));
    settings.privateKeyPath = dir.filePath(QStringLiteral("server.key"));
    settings.port = 0;
    settings.imagePort = 0;
    SandboxServer sandbox(settings);
    QString error;
    if (!sandbox.start(&error)) {
        std::fprintf(stderr, "bench_memory: sandbox: %s\n", qPrintable(error));
        return 1;
    }
    QFile source(config.filePath());
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_memory: no configuration (set PATIENT_CLIENT_CONFIG)\n");
        return 1;
    }
    QJsonObject values = QJsonDocument::fromJson(source.readAll()).object();
    values.insert(QStringLiteral("serviceRoot"), sandbox.serviceRoot().toString());
    values.insert(QStringLiteral("pinnedCertificates"), QJsonArray{settings.certificatePath});
    QFile benchConfig(dir.filePath(QStringLiteral("config.json")));
    if (!benchConfig.open(QIODevice::WriteOnly) || benchConfig.write(QJsonDocument(values).toJson()) < 0) {
        std::fprintf(stderr, "bench_memory: cannot write the configuration\n");
        return 1;
    }
    benchConfig.close();

    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    std::printf("platform: %s\n", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "display");
    env.insert(QStringLiteral("PATIENT_CLIENT_DATA_ROOT"), root.path());
    env.insert(QStringLiteral("PATIENT_CLIENT_CONFIG"), benchConfig.fileName());
    const QString self = QCoreApplication::applicationFilePath();
    measureOne(self, QStringLiteral("prepare"), env);

    std::vector<long> empty, home;
    bool engineLoaded = false;
    for (int i = 0; i < runs; ++i) {
        const Sample e = measureOne(self, QStringLiteral("empty"), env);
        const Sample h = measureOne(self, QStringLiteral("home"), env);
        if (e.kb <= 0 || h.kb <= 0) {
            std::fprintf(stderr, "bench_memory: a child did not report\n");
            return 1;
        }
        engineLoaded = engineLoaded || h.engine;
        std::printf("run %d: empty window %.1f MB, home %.1f MB, ratio %.2f\n", i + 1, e.kb / 1024.0, h.kb / 1024.0,
                    double(h.kb) / e.kb);
        empty.push_back(e.kb);
        home.push_back(h.kb);
    }
    const double e = median(empty) / 1024.0;
    const double h = median(home) / 1024.0;
    std::printf("empty window with the shared OpenGL context: %.1f MB median (%d runs)\n", e, runs);
    std::printf("app at its painted home: %.1f MB median; web engine loaded: %s\n", h, engineLoaded ? "yes" : "no");
    std::printf("ratio home / empty: %.2f\n", h / e);
    return 0;
}
