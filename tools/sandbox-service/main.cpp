// sandbox-service: the loopback HTTPS peer of the client, for demos and scripts.
// Prints "listening <port>" once it accepts requests, then "pictures <port>"
// for the plain-HTTP picture listener; stops on SIGINT or SIGTERM. With
// --timing it also prints "served <funcode> <client port> <read> <built>
// <written>" for every answered service request (microseconds since 1970).

#include "platform/foundation/AppConfig.h"
#include "sandbox-service/SandboxServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <pthread.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sandbox-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Loopback HTTPS service with tokens, signed requests and JSON fixtures."));
    parser.addHelpOption();
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral("Configuration file (default: PATIENT_CLIENT_CONFIG, else config.json beside the program)."),
        QStringLiteral("file"));
    const QCommandLineOption fixturesOption(
        QStringLiteral("fixtures"), QStringLiteral("Folder of <funcode>.json answers."), QStringLiteral("folder"));
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one."), QStringLiteral("port"));
    const QCommandLineOption imagePortOption(QStringLiteral("image-port"),
                                             QStringLiteral("Port of the picture listener; 0 picks a free one."),
                                             QStringLiteral("port"));
    const QCommandLineOption lifetimeOption(QStringLiteral("token-lifetime"),
                                            QStringLiteral("Lifetime of issued tokens in seconds."),
                                            QStringLiteral("seconds"));
    const QCommandLineOption tokenStoreOption(QStringLiteral("token-store"),
                                              QStringLiteral("File that keeps issued tokens across restarts."),
                                              QStringLiteral("file"));
    const QCommandLineOption accountStoreOption(
        QStringLiteral("account-store"),
        QStringLiteral("File that keeps sign-ups, passwords, phones, head pictures and cards across restarts."),
        QStringLiteral("file"));
    const QCommandLineOption timingOption(
        QStringLiteral("timing"), QStringLiteral("Print when each service request was read, answered and written."));
    parser.addOptions({configOption, fixturesOption, portOption, imagePortOption, lifetimeOption, tokenStoreOption,
                       accountStoreOption, timingOption});
    parser.process(app);

    AppConfig &config = AppConfig::instance();
    // Without --config, the file AppConfig::instance already points at is used. Either way it must
    // exist and be readable, else the exit code is 2.
    if (parser.isSet(configOption))
        config.load(parser.value(configOption));
    if (config.filePath().isEmpty() || !QFileInfo(config.filePath()).isReadable()) {
        std::fprintf(stderr, "sandbox-service: no readable configuration file (use --config)\n");
        return 2;
    }

    // Values given on the command line override the configuration's.
    SandboxSettings settings = SandboxSettings::fromConfig(config);
    bool ok = true;
    if (parser.isSet(fixturesOption))
        settings.fixturesDir = parser.value(fixturesOption);
    if (parser.isSet(tokenStoreOption))
        settings.tokenStorePath = parser.value(tokenStoreOption);
    if (parser.isSet(accountStoreOption))
        settings.accountStorePath = parser.value(accountStoreOption);
    // ok chains the three numeric options, so after a bad value the later ones are not parsed. The
    // failed toInt stores 0, which is never used because the program then exits with 2.
    if (parser.isSet(portOption) && ok)
        settings.port = parser.value(portOption).toInt(&ok);
    if (parser.isSet(imagePortOption) && ok)
        settings.imagePort = parser.value(imagePortOption).toInt(&ok);
    if (parser.isSet(lifetimeOption) && ok)
        settings.tokenLifetimeSeconds = parser.value(lifetimeOption).toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "sandbox-service: --port, --image-port and --token-lifetime take whole numbers\n");
        return 2;
    }

    // Signals are taken by sigwait below, not by the server's threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked here, before SandboxServer starts any thread, because new threads inherit the
    // caller's signal mask. SIGINT and SIGTERM then stay pending for sigwait instead of landing on
    // a worker.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    SandboxServer server(settings);
    // One mutex keeps the timing lines from worker threads and the startup lines from
    // interleaving.
    std::mutex printing;
    if (parser.isSet(timingOption))
        server.setServedObserver([&printing](const SandboxServer::Served &served) {
            const std::lock_guard<std::mutex> lock(printing);
            std::printf("served %s %d %lld %lld %lld\n", qPrintable(served.funcode), served.clientPort,
                        static_cast<long long>(served.handledFromUs), static_cast<long long>(served.handledToUs),
                        static_cast<long long>(served.writtenUs));
            std::fflush(stdout);
        });
    QString error;
    // A failed start prints the server's error and exits with 1.
    if (!server.start(&error)) {
        std::fprintf(stderr, "sandbox-service: %s\n", qPrintable(error));
        return 1;
    }
    {
        const std::lock_guard<std::mutex> lock(printing);
        // Printed only after start succeeds, so a script can begin sending requests once it reads
        // the "listening" line.
        std::printf("listening %d\npictures %d\n", server.port(), server.imagePort());
        std::fflush(stdout);
    }

    int received = 0;
    // The main thread blocks here, not in an event loop, until one of the two signals arrives. The
    // server is then stopped and the exit code is 0.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
