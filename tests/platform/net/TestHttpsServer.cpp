#include "TestHttpsServer.h"

#include <httplib.h>

TestHttpsServer::TestHttpsServer(const QString &certificatePath, const QString &privateKeyPath)
    : m_server(std::make_unique<httplib::SSLServer>(certificatePath.toLocal8Bit().constData(),
                                                    privateKeyPath.toLocal8Bit().constData()))
{
    m_server->set_keep_alive_timeout(1);
    // Returning Unhandled lets routing go on to the POST handler. The count is taken before the
    // body is read, so a request is counted even if its reply never finishes.
    m_server->set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &) {
        const std::lock_guard lock(m_mutex);
        ++m_requests;
        m_lastContentType = request.get_header_value("Content-Type");
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m_server->Post(".*", [this](const httplib::Request &request, httplib::Response &response) {
        std::unique_lock lock(m_mutex);
        m_lastBody = request.body; // read after routing, so not in the pre-routing handler
        // A path without a setReply entry gets a default Reply: status 200, JSON content type and
        // the default body.
        const auto it = m_replies.find(request.path);
        const Reply reply = it != m_replies.end() ? it->second : Reply{};
        // A late answer waits, but never past the server's own stop.
        if (reply.delayMs > 0)
            m_stopping.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return m_stopped; });
        // wait_for releases m_mutex while it sleeps, so setReply and the accessors are not blocked
        // by a delayed reply.
        response.status = reply.status;
        if (!reply.chunked && reply.trickleMs <= 0) {
            response.set_content(reply.body, reply.contentType.c_str());
            return;
        }
        // The provider runs after this handler returns and captures reply by value, so it needs
        // m_mutex only to wait on m_stopped.
        lock.unlock();
        response.set_chunked_content_provider(reply.contentType, [this, reply](size_t offset, httplib::DataSink &sink) {
            // offset counts the bytes already sent. When it reaches the body's size, done() ends
            // the chunked stream; an empty body ends on the first call.
            if (offset >= reply.body.size()) {
                sink.done();
                return true;
            }
            if (reply.trickleMs <= 0)
                return sink.write(reply.body.data() + offset, reply.body.size() - offset);
            {
                std::unique_lock wait(m_mutex);
                // A true predicate means the server is stopping; returning false abandons the
                // response instead of finishing the body.
                if (m_stopping.wait_for(wait, std::chrono::milliseconds(reply.trickleMs), [this] { return m_stopped; }))
                    return false;
            }
            // The body goes out one byte per call. A 10-byte body with trickleMs 50 takes about
            // 500 ms, and one more call sends done().
            return sink.write(reply.body.data() + offset, 1);
        });
    });
}

TestHttpsServer::~TestHttpsServer()
{
    {
        const std::lock_guard lock(m_mutex);
        // m_stopped is set under the lock, and the waiters are notified before stop(). Without
        // this, stop() would wait out any handler sleeping through a delay or a trickle.
        m_stopped = true;
    }
    m_stopping.notify_all();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

bool TestHttpsServer::start()
{
    if (!m_server->is_valid())
        return false;
    // Port 0 or less means no port could be bound, so start reports failure without starting a
    // thread.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        return false;
    // listen_after_bind blocks until stop(), so it runs on m_thread, which the destructor joins.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    return true;
}

QUrl TestHttpsServer::url(const QString &path) const
{
    // path is appended as given, so it must begin with "/" to form a valid URL.
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void TestHttpsServer::setReply(const std::string &path, const Reply &reply)
{
    const std::lock_guard lock(m_mutex);
    m_replies[path] = reply;
}

int TestHttpsServer::requestCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string TestHttpsServer::lastBody() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastBody;
}

std::string TestHttpsServer::lastContentType() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastContentType;
}
