#pragma once

// What the benchmark parents share: starting a child and reading what its
// FrameProbe printed, medians, and the load of the machine.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace ChildRuns {

struct Report
{
    long long startUs = 0;                  // when the parent started the child
    std::map<QByteArray, double> stagesMs;  // from that start to each stamped stage
    std::map<QByteArray, QByteArray> rects; // where each stage showed: "x,y,w,h"
    long rssKb = -1;
    QByteArray memory;          // the "memory" line: where the resident memory is
    QByteArray mapped;          // the optional libraries it had loaded
    QList<QByteArray> hops;     // "hop ..." lines, as printed
    QList<QByteArray> mappings; // "kB path" of the mappings holding the most
    QByteArray stageNeeded = "first";

    double ms(const QByteArray &stage) const
    {
        const auto it = stagesMs.find(stage);
        return it == stagesMs.end() ? -1 : it->second;
    }
    bool ok() const { return ms(stageNeeded) > 0; }
};

inline long long nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// lastStage: the stage a launch must have stamped to count.
inline Report run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                  const QByteArray &lastStage = "first", int timeoutMs = 60000)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    Report report;
    report.stageNeeded = lastStage;
    report.startUs = nowMicros();
    child.start(program, arguments);
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        return report;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const int space = line.indexOf(' ');
        if (space <= 0)
            continue;
        const QByteArray name = line.left(space);
        const QByteArray value = line.mid(space + 1);
        if (name == "rss")
            report.rssKb = value.toLong();
        else if (name == "mapped")
            report.mapped = value;
        else if (name == "memory")
            report.memory = value;
        else if (name == "hop")
            report.hops << value;
        else if (name == "mapping")
            report.mappings << value;
        else if (name.endsWith("-at"))
            report.rects[name.chopped(3)] = value;
        else if (!value.contains(' '))
            report.stagesMs[name] = (value.toLongLong() - report.startUs) / 1000.0;
    }
    return report;
}

// A launch that did not report (a child the loaded machine let down) is
// tried again, up to three times in all; retries counts the extra tries.
inline Report runRetried(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                         int *retries, const QByteArray &lastStage = "first", bool needsRss = false)
{
    Report report;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0)
            ++*retries;
        report = run(program, arguments, env, lastStage);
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
