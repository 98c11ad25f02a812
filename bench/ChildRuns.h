#pragma once

// What the benchmark parents share: starting a child and reading what its
// FrameProbe printed, medians, and the load of the machine.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <vector>

namespace ChildRuns {

struct Report
{
    double firstMs = -1;     // from starting the child to its first frame
    double completedMs = -1; // to the frame after its launch's deferred work
    long rssKb = -1;
    QByteArray mapped; // the optional libraries it had loaded
    bool ok() const { return firstMs > 0 && completedMs > 0; }
};

inline long long nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

inline Report run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                  int timeoutMs = 60000)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const long long start = nowMicros();
    child.start(program, arguments);
    Report report;
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        return report;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        if (parts[0] == "first")
            report.firstMs = (parts[1].toLongLong() - start) / 1000.0;
        else if (parts[0] == "completed")
            report.completedMs = (parts[1].toLongLong() - start) / 1000.0;
        else if (parts[0] == "rss")
            report.rssKb = parts[1].toLong();
        else if (parts[0] == "mapped")
            report.mapped = parts[1];
    }
    return report;
}

// A launch that did not report (a child the loaded machine let down) is
// tried again, up to three times in all; retries counts the extra tries.
inline Report runRetried(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                         int *retries, bool needsRss = false)
{
    Report report;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            ++*retries;
        report = run(program, arguments, env);
        if (report.ok() && (!needsRss || report.rssKb > 0))
            break;
    }
    return report;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

inline double fastest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// The one-minute load average, to print beside a run's figures.
inline QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArray("?");
}

} // namespace ChildRuns
