// The map vendor's web services fetched for real, from a local HTTPS server
// with a certificate of its own that the configuration pins.

#include "hospitals/MapWebServices.h"
#include "platform/foundation/AppConfig.h"
#include "sandbox-service/SelfSignedCertificate.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace {

// Runs a TLS server on a free loopback port in its own thread and counts every request that
// reaches it. It also points AppConfig's pinnedCertificates at the server's freshly written
// certificate and sets a one-second request deadline.
class MapWebServicesFetchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString certificate = dir.filePath(QStringLiteral("server.crt"));
        const QString key = dir.filePath(QStringLiteral("server.key"));
        // A new certificate and key are written for each test into the temporary directory, which
        // lives as long as the fixture.
        ASSERT_TRUE(SelfSignedCertificate::write(certificate, key));
        server =
            std::make_unique<httplib::SSLServer>(certificate.toLocal8Bit().constData(), key.toLocal8Bit().constData());
        server->set_keep_alive_timeout(1);
        // Runs before routing and returns Unhandled so the routes below still answer. requests
        // therefore counts every request that arrived, including for paths with no route.
        server->set_pre_routing_handler([this](const httplib::Request &, httplib::Response &) {
            ++requests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server->Get("/ok", [](const httplib::Request &, httplib::Response &response) {
            response.set_content(R"({"status":0})", "application/json");
        });
        server->Get("/declared", [](const httplib::Request &, httplib::Response &response) {
            // One byte more than maxAnswerBytes, sent with a declared length, so the answer is
            // over the limit by its length alone.
            response.set_content(std::string(size_t(MapWebServices::maxAnswerBytes()) + 1, ' '), "application/json");
        });
        server->Get("/chunked", [this](const httplib::Request &, httplib::Response &response) {
            response.set_chunked_content_provider("application/json", [this](size_t offset, httplib::DataSink &sink) {
                // Streams 64 KiB chunks with no length until twice the limit has been sent.
                // stopped also ends the stream when TearDown runs, so the server thread can
                // finish.
                if (stopped || offset > size_t(MapWebServices::maxAnswerBytes()) * 2)
                    return false;
                const std::string chunk(64 * 1024, ' ');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server->Get("/trickle", [this](const httplib::Request &, httplib::Response &response) {
            response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink &sink) {
                // Sends one byte every 100 ms and never gets near the size limit, so only the
                // one-second deadline can end it.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return !stopped && sink.write(" ", 1);
            });
        });
        // The server is bound first so the port is known before any address is built, and only
        // then starts listening on its own thread.
        port = server->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->listen_after_bind(); });
        AppConfig::instance().setOverrides({{QStringLiteral("pinnedCertificates"), QJsonArray{certificate}},
                                            {QStringLiteral("requestDeadlineSeconds"), 1}});
    }
    void TearDown() override
    {
        // stopped is set before stop() so the chunk providers return false and let the listening
        // thread end before join waits for it. The overrides are cleared so later tests see the
        // normal configuration.
        stopped = true;
        if (server)
            server->stop();
        if (thread.joinable())
            thread.join();
        AppConfig::instance().setOverrides({});
    }

    QUrl address(const char *scheme, const char *path) const
    {
        return QUrl(
            QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(port).arg(QLatin1String(path)));
    }

    // The answer, or nothing; waits at most ten seconds for it.
    static std::optional<QByteArray> fetch(MapWebServices &services, const QUrl &url, bool *answered)
    {
        std::optional<QByteArray> body;
        *answered = false;
        QEventLoop loop;
        services.fetch(url, [&](const std::optional<QByteArray> &answer) {
            body = answer;
            *answered = true;
            loop.quit();
        });
        // The timer's context is the loop, so the timer cannot fire after the loop is gone.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // The callback may already have run before exec, and then the loop is skipped instead of
        // waiting the full ten seconds.
        if (!*answered)
            loop.exec();
        return body;
    }

    TestEnvironment env;
    QTemporaryDir dir;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    // Both are atomics because they are read and written from the server's threads as well as the
    // test thread.
    std::atomic<bool> stopped{false};
    std::atomic<int> requests{0};
    int port = 0;
};

TEST_F(MapWebServicesFetchTest, HttpsOnlyAndBoundedBySizeAndDeadline)
{
    // served means an answer is expected, and sent means exactly one request reaches the server.
    const struct
    {
        const char *scheme;
        const char *path;
        bool served;
        bool sent;
    } cases[] = {
        {"https", "/ok", true, true},        {"http", "/ok", false, false}, // the position never travels in clear
        {"https", "/declared", false, true},                                // a length over 16 MB
        {"https", "/chunked", false, true},                                 // bytes past 16 MB
        {"https", "/trickle", false, true},                                 // a byte every 100 ms, cut at the deadline
    };
    MapWebServices services;
    for (const auto &c : cases) {
        const int before = requests;
        QElapsedTimer clock;
        clock.start();
        bool answered = false;
        const std::optional<QByteArray> body = fetch(services, address(c.scheme, c.path), &answered);
        EXPECT_TRUE(answered) << c.path;
        EXPECT_EQ(body.has_value(), c.served) << c.scheme << c.path;
        if (c.served) {
            EXPECT_EQ(*body, QByteArray(R"({"status":0})"));
        }
        // The count is taken as a difference from before the fetch, so each case is judged on its
        // own requests.
        EXPECT_EQ(requests - before, c.sent ? 1 : 0) << c.scheme << c.path;
        // Every case must end well inside fetch's ten-second wait, including the two streams that
        // would otherwise never end.
        EXPECT_LT(clock.elapsed(), 5000) << c.path;
    }
}

} // namespace
