#pragma once

#include <QString>
#include <QUrl>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

// A scripted HTTPS server on 127.0.0.1 for the client's tests: answers each
// path as told (status, content type, body, delay) and counts every request
// that reaches it (counted as soon as its head is read), whatever its path.
class TestHttpsServer
{
public:
    struct Reply
    {
        int status = 200;
        std::string contentType = "application/json";
        std::string body = R"({"code":0})";
        int delayMs = 0;
        // Sent in chunks, without a declared length: all at once when 0,
        // else one byte every trickleMs until the body ends or the server stops.
        bool chunked = false;
        int trickleMs = 0;
    };

    TestHttpsServer(const QString &certificatePath, const QString &privateKeyPath);
    ~TestHttpsServer();

    bool start();
    QUrl url(const QString &path) const;

    void setReply(const std::string &path, const Reply &reply);
    int requestCount() const;
    std::string lastBody() const;
    std::string lastContentType() const;

private:
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stopped = false;
    std::map<std::string, Reply> m_replies;
    int m_requests = 0;
    std::string m_lastBody;
    std::string m_lastContentType;
};
