#pragma once

#include <QString>
#include <functional>

// The script hot-patch client. This machine has no patch service: the client
// keeps its key, logs what it is asked to do and never downloads or runs
// code, so no patch is ever applied. The logger receives every log line; a
// line reporting an applied patch carries updateToVersionMarker() and the
// word "success".
class HotPatchClient
{
public:
    using Logger = std::function<void(const QString &line)>;

    HotPatchClient() = default;
    static HotPatchClient &shared();

    static QString clientName() { return QStringLiteral("HotPatchClient"); }
    // "HotPatchClient: updateToVersion:"
    static QString updateToVersionMarker();

    void startWithAppKey(const QString &appKey);
    bool isStarted() const { return m_started; }
    void sync();
    int syncCount() const { return m_syncCount; }

    void setLogger(Logger logger) { m_logger = std::move(logger); }

    // Lets tests drive the app's reaction to a log line, e.g. an applied patch.
    void emitLogLineForTesting(const QString &line) { log(line); }

private:
    void log(const QString &line) const;

    Logger m_logger;
    bool m_started = false;
    int m_syncCount = 0;
};
