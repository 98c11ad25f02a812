#pragma once

// The loopback sandbox service as a process of its own, on free ports, with a
// certificate made for the run, and the app's configuration that trusts it:
// the app in a benchmark child talks TLS to a real peer, as it does in the
// demo, without the benchmark's binary linking anything the app does not.
// The service prints when it read, answered and wrote each request
// (takeServed()), so a benchmark can set its own time beside the app's.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QList>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class BenchSandbox
{
public:
    ~BenchSandbox()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished();
        }
    }

    // False, with the reason, when the service did not start.
    bool start(QString *error)
    {
        const QString certDir = m_dir.filePath(QStringLiteral("sandbox"));
        if (QProcess::execute(QStringLiteral(PC_SOURCE_DIR "/scripts/sandbox-cert"), {certDir}) != 0)
            return fail(error, QStringLiteral("scripts/sandbox-cert failed"));
        QFile source(QStringLiteral(PC_SOURCE_DIR "/resources/config.json"));
        if (!source.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("cannot read resources/config.json"));
        QJsonObject config = QJsonDocument::fromJson(source.readAll()).object();
        const QString certificate = certDir + QStringLiteral("/server.crt");
        QJsonObject sandbox = config.value(QStringLiteral("sandbox")).toObject();
        sandbox.insert(QStringLiteral("certificate"), certificate);
        sandbox.insert(QStringLiteral("privateKey"), certDir + QStringLiteral("/server.key"));
        sandbox.insert(QStringLiteral("port"), 0);
        sandbox.insert(QStringLiteral("imagePort"), 0);
        config.insert(QStringLiteral("sandbox"), sandbox);
        if (!write(QStringLiteral("sandbox.json"), config))
            return fail(error, QStringLiteral("cannot write the sandbox's configuration"));

        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(PC_SANDBOX_SERVICE),
                        {QStringLiteral("--config"), m_dir.filePath("sandbox.json"), QStringLiteral("--timing")});
        int port = 0;
        while (port == 0 && m_process.waitForReadyRead(10000)) {
            m_out += m_process.readAllStandardOutput();
            for (const QByteArray &line : m_out.split('\n'))
                if (line.startsWith("listening "))
                    port = line.mid(10).trimmed().toInt();
        }
        m_out.clear();
        if (port == 0)
            return fail(error, QStringLiteral("the sandbox service did not start: ")
                                   + QString::fromUtf8(m_process.readAllStandardError()));

        config.insert(QStringLiteral("serviceRoot"), QStringLiteral("https://127.0.0.1:%1/hosws/").arg(port));
        config.insert(QStringLiteral("pinnedCertificates"), QJsonArray{certificate});
        if (!write(QStringLiteral("config.json"), config))
            return fail(error, QStringLiteral("cannot write the app's configuration"));
        return true;
    }

    QString appConfigPath() const { return m_dir.filePath(QStringLiteral("config.json")); }

    // The "served <funcode> <client port> <read> <answered> <written>" lines
    // printed since the last call (every request answered before it).
    QList<QByteArray> takeServed()
    {
        while (m_process.waitForReadyRead(0))
            m_out += m_process.readAllStandardOutput();
        m_out += m_process.readAllStandardOutput();
        const int end = m_out.lastIndexOf('\n') + 1;
        QList<QByteArray> lines;
        for (const QByteArray &line : m_out.left(end).split('\n'))
            if (line.startsWith("served "))
                lines << line.mid(7);
        m_out.remove(0, end);
        return lines;
    }

private:
    static bool fail(QString *error, const QString &reason)
    {
        if (error)
            *error = reason;
        return false;
    }

    bool write(const QString &name, const QJsonObject &values)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(values).toJson()) > 0;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_out;
};
