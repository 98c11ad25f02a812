// Cold start: from process start to the first painted tab bar of the app,
// beside an empty widget window started the same way (offscreen, same
// application font) and a window of that size whose first frame draws Chinese
// text in the app's fonts: the floor that font loading sets before the app
// does anything else. Prints the medians and their ratios, app / empty last.
//
//   bench_startup [--runs N]

#include "app/AppDelegate.h"
#include "app/RootTabBarController.h"
#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/Theme.h"

#include "accounts/models/AccountsModels.h"
#include "payments/models/PaymentsModels.h"
#include "registration/models/RegistrationModels.h"
#include "reports/models/ReportsModels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

qint64 nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Reports the moment the watched widget has painted once, then leaves at once.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The paint itself runs after this filter; report on the next turn.
            QTimer::singleShot(0, [] {
                std::printf("painted %lld\n", static_cast<long long>(nowMicros()));
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

// The text of the app's first frame: tab titles and the bar's title.
class TextWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(Theme::systemFont(10));
        painter.drawText(QRect(0, 600, width(), 20), Qt::AlignCenter, QStringLiteral("医疗服务 消息 我的健康 我"));
        painter.setFont(Theme::titleFont());
        painter.drawText(QRect(0, 0, width(), 44), Qt::AlignCenter, QStringLiteral("掌上医院"));
    }
};

int runChild(int argc, char **argv, const QString &kind)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    FirstPaint watcher;

    if (kind == QLatin1String("empty") || kind == QLatin1String("text")) {
        // The app's theme draws its text unshaped.
        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::PreferNoShaping);
        QApplication::setFont(font);
        const std::unique_ptr<QWidget> window(kind == QLatin1String("text") ? new TextWindow : new QWidget);
        window->resize(375, 667);
        window->installEventFilter(&watcher);
        window->show();
        return app.exec();
    }

    AccountsModels::registerAll();
    RegistrationModels::registerAll();
    PaymentsModels::registerAll();
    ReportsModels::registerAll();
    AppDelegate delegate;
    if (kind == QLatin1String("prepare")) {
        // Later runs are ordinary launches of a version whose guide was seen.
        UserDefaultsUtils::saveBoolValue(true, BundleInfo::shortVersion());
        return 0;
    }
    delegate.didFinishLaunchingWithOptions();
    delegate.rootViewController()->tabBar()->installEventFilter(&watcher);
    return app.exec();
}

// Microseconds from starting the child to its first paint; -1 on failure.
qint64 timeOne(const QString &program, const QString &kind, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 start = nowMicros();
    child.start(program, {QStringLiteral("--child"), kind});
    if (!child.waitForFinished(60000))
        return -1;
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    for (const QString &line : out.split(u'\n')) {
        if (line.startsWith(QLatin1String("painted ")))
            return line.mid(8).toLongLong() - start;
    }
    return -1;
}

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}

int main(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--child") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return runChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
        }

    QCoreApplication app(argc, argv);
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--runs")
            runs = std::max(1, QByteArray(argv[i + 1]).toInt());

    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PATIENT_CLIENT_DATA_ROOT"), root.path());
    const QString self = QCoreApplication::applicationFilePath();

    QProcess prepare;
    prepare.setProcessEnvironment(env);
    prepare.start(self, {QStringLiteral("--child"), QStringLiteral("prepare")});
    prepare.waitForFinished(60000);

    // One warm-up of each, so all start from the same file cache.
    timeOne(self, QStringLiteral("empty"), env);
    timeOne(self, QStringLiteral("text"), env);
    timeOne(self, QStringLiteral("app"), env);

    std::vector<qint64> empty, textTimes, appTimes;
    for (int i = 0; i < runs; ++i) {
        const qint64 e = timeOne(self, QStringLiteral("empty"), env);
        const qint64 t = timeOne(self, QStringLiteral("text"), env);
        const qint64 a = timeOne(self, QStringLiteral("app"), env);
        if (e < 0 || t < 0 || a < 0) {
            std::fprintf(stderr, "bench_startup: a child did not paint\n");
            return 1;
        }
        empty.push_back(e);
        textTimes.push_back(t);
        appTimes.push_back(a);
    }
    const double e = median(empty) / 1000.0;
    const double t = median(textTimes) / 1000.0;
    const double a = median(appTimes) / 1000.0;
    // The fastest run is the least disturbed by other work on the machine.
    const double eMin = *std::min_element(empty.begin(), empty.end()) / 1000.0;
    const double tMin = *std::min_element(textTimes.begin(), textTimes.end()) / 1000.0;
    const double aMin = *std::min_element(appTimes.begin(), appTimes.end()) / 1000.0;
    std::printf("empty window, first paint: %.1f ms median, %.1f ms fastest (%d runs)\n", e, eMin, runs);
    std::printf("text window, first paint:  %.1f ms median, %.1f ms fastest (%d runs)\n", t, tMin, runs);
    std::printf("app, first tab bar paint:  %.1f ms median, %.1f ms fastest (%d runs)\n", a, aMin, runs);
    std::printf("ratio text / empty: %.2fx median, %.2fx fastest\n", t / e, tMin / eMin);
    std::printf("ratio app / text: %.2fx median, %.2fx fastest\n", a / t, aMin / tMin);
    std::printf("ratio app / empty: %.2fx median, %.2fx fastest\n", a / e, aMin / eMin);
    return 0;
}
