/*
 * Serves the sandbox over HTTPS. Each POST to a numbered function code is checked for a token, a
 * signature and whose records it asks for. It is then answered from the account book's own answer
 * or from the fixtures, and passed through the books that remember what the demo did, so that
 * later answers show it. A second, plain-HTTP server gives pictures, pages and uploaded head
 * pictures. `start` binds both servers, passes the bound addresses to the fixtures and account,
 * and runs each on its own thread until `stop` joins them. `heldState` gathers every book into one
 * value.
 */
#include "sandbox-service/SandboxServer.h"

#include <QHash>
#include <QSet>

#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"
#include "sandbox-service/RequestSignature.h"
#include "sandbox-service/SandboxAreaDoctors.h"
#include "sandbox-service/SandboxPackageSearch.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <algorithm>
#include <chrono>
#include <httplib.h>

namespace {

// The one code answered without a token, because it is the code that issues one.
const QString tokenFuncode = QStringLiteral("100102");
// The sign-in whose success ties the requesting token to the person who signed in.
const QString signInFuncode = QStringLiteral("100301");
// What the service says to a request for a person's records made without that person signed in.
const QString signInNeeded = QStringLiteral("请先登录");

// How a code that answers one person's own records names the person: by
// the person's id, by the ID number (in the argument named), or only by a
// record of theirs (an order, a charge, a report, a health entry), which is
// answered to someone signed in only.
struct PersonKey
{
    // None covers codes not listed below; for them the arguments are searched for any psnId
    // instead.
    enum class Kind { None, PsnId, IdNumber, Record };
    Kind kind = Kind::None;
    QString argument;
};

// The ID-number table is checked first, then the psnId set, then the record set. For example,
// "102105" gives IdNumber with argument "cardId", "100901" gives PsnId, and an unlisted code gives
// None.
PersonKey personKeyOf(const QString &funcode)
{
    static const QSet<QString> byPsnId{QStringLiteral("100203"), QStringLiteral("100207"), QStringLiteral("100801"),
                                       QStringLiteral("100901"), QStringLiteral("100902"), QStringLiteral("101301"),
                                       QStringLiteral("101501"), QStringLiteral("101505"), QStringLiteral("101509"),
                                       QStringLiteral("101513"), QStringLiteral("101514"), QStringLiteral("101520"),
                                       QStringLiteral("102101"), QStringLiteral("102404")};
    static const QHash<QString, QString> byIdNumber{
        {QStringLiteral("102407"), QStringLiteral("cardId")}, {QStringLiteral("102501"), QStringLiteral("cardId")},
        {QStringLiteral("102105"), QStringLiteral("cardId")}, {QStringLiteral("102106"), QStringLiteral("idCard")},
        {QStringLiteral("102202"), QStringLiteral("idCard")}, {QStringLiteral("102203"), QStringLiteral("idCard")}};
    static const QSet<QString> byRecord{QStringLiteral("100712"), QStringLiteral("100725"), QStringLiteral("100728"),
                                        QStringLiteral("102102"), QStringLiteral("102406"), QStringLiteral("102408"),
                                        QStringLiteral("102409"), QStringLiteral("102502"), QStringLiteral("101002"),
                                        QStringLiteral("101004"), QStringLiteral("101504"), QStringLiteral("101508"),
                                        QStringLiteral("101512")};
    if (const auto idNumber = byIdNumber.constFind(funcode); idNumber != byIdNumber.constEnd())
        return {PersonKey::Kind::IdNumber, *idNumber};
    if (byPsnId.contains(funcode))
        return {PersonKey::Kind::PsnId, QStringLiteral("psnId")};
    if (byRecord.contains(funcode))
        return {PersonKey::Kind::Record, QString()};
    return {};
}

// The person ids (psnId) a request names, at its top or in its entries.
QStringList idsNamed(const QJsonValue &value)
{
    // Walks arrays and objects to any depth. For example,
    // {"answers":[{"psnId":"7"},{"psnId":"8"}]} gives ["7","8"].
    QStringList out;
    if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            out << idsNamed(entry);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            // A psnId key whose text is empty is searched inside instead, so on its own it names
            // no one.
            const QString id = it.key() == u"psnId" ? ServiceValue::text(it.value()) : QString();
            if (!id.isEmpty())
                out << id;
            else
                out << idsNamed(it.value());
        }
    }
    return out;
}

// Upper-case MD5 of the upper-case MD5, as the client sends in place of a password.
QString passwordDigest(const QString &password)
{
    // Each round hex-encodes and upper-cases, so the second hash runs over the 32 upper-case hex
    // characters of the first.
    const auto md5Upper = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
    };
    return QString::fromLatin1(md5Upper(md5Upper(password.toUtf8())));
}

// The library's default SO_REUSEPORT would let a second service share the
// port and take some of the requests; reuse only the address.
void reuseAddressOnly(socket_t socket)
{
    // Set through the library's socket-options hook, which replaces its own defaults.
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Binds to the port, or to any free one for 0; the bound port, or -1.
int bindTo(httplib::Server &server, const std::string &host, int port)
{
    // bind_to_any_port returns the port it chose, so the caller learns the real port.
    if (port == 0)
        return server.bind_to_any_port(host);
    return server.bind_to_port(host, port) ? port : -1;
}

qint64 wallMicros()
{
    // Uses the wall clock rather than m_now, so timings stay real when a test clock is set.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The request a worker thread is serving, from its handler to its logger.
thread_local SandboxServer::Served t_serving;

} // namespace

// Loads the fixtures and pages from their folders and uses the real clock until setClock replaces
// it. It teaches the account book the fixture people who can sign in, and wires the order book and
// payment pages to fixture lookups.
SandboxServer::SandboxServer(SandboxSettings settings)
    : m_settings(std::move(settings)), m_fixtures(m_settings.fixturesDir), m_pages(m_settings.pagesDir),
      m_now([] { return Clock::nowMSecs(); })
{
    m_tokens.setStorePath(m_settings.tokenStorePath);
    // The people who can sign in by the fixtures, so the book knows their
    // sign-in names when they change a password or phone.
    for (const QJsonObject &signIn : m_fixtures.answers(QStringLiteral("100301"), m_now())) {
        // People whose sign-in answer has no psnId, or who have no 100203 profile, are skipped.
        const QString psnId =
            ServiceValue::text(signIn.value(QStringLiteral("data")).toObject().value(QStringLiteral("psnId")));
        QJsonObject profile;
        if (!psnId.isEmpty()
            && m_fixtures.answer(QStringLiteral("100203"), {{QStringLiteral("psnId"), psnId}}, m_now(), &profile)
                   == FixtureStore::Lookup::Found)
            m_account.know(psnId, profile.value(QStringLiteral("data")).toObject());
    }
    m_account.setStorePath(m_settings.accountStorePath);
    // Every page of the unpaid charges, for the paid list to take the paid ones from.
    m_orders.setUnpaidCharges([this](const QJsonObject &args) {
        // Collects the unpaid charge groups page by page, for at most 20 pages. It stops when a
        // page has no fixture or when totalPages is at or below the page just read. With
        // totalPages "3", pages 1 to 3 are read. A missing or non-numeric totalPages gives 0, so
        // only page 1 is read.
        QJsonArray groups;
        for (int page = 1; page <= 20; ++page) {
            QJsonObject unpaidArgs = args;
            // payState and currentPage override whatever the caller's arguments carried, so the
            // fixture match is for that unpaid page.
            unpaidArgs.insert(QStringLiteral("payState"), QStringLiteral("1"));
            unpaidArgs.insert(QStringLiteral("currentPage"), QString::number(page));
            QJsonObject list;
            if (m_fixtures.answer(QStringLiteral("102101"), unpaidArgs, m_now(), &list) != FixtureStore::Lookup::Found)
                break;
            const QJsonObject data = list.value(QStringLiteral("data")).toObject();
            for (const QJsonValue &group :
                 data.value(QStringLiteral("result")).toObject().value(QStringLiteral("medicalCostList")).toArray())
                groups.append(group);
            if (ServiceValue::text(data.value(QStringLiteral("pager")).toObject().value(QStringLiteral("totalPages")))
                    .toInt()
                <= page)
                break;
        }
        return groups;
    });
    // The payment page shows what the order detail shows as the fee.
    m_pages.setAmountLookup([this](const QString &orderId) {
        // Tries the id as a checkup order, then as a registration order, then as an outpatient
        // charge, and gives the first amount found.
        const QJsonObject args{{QStringLiteral("orderId"), orderId}};
        QJsonObject order;
        const QJsonObject checkupArgs{{QStringLiteral("platCheckupId"), orderId}};
        if (m_fixtures.answer(QStringLiteral("102408"), checkupArgs, m_now(), &order) == FixtureStore::Lookup::Found) {
            // The order book's overlay is applied without a paid check, so a refund or
            // cancellation recorded here shows in the order looked at.
            order = m_orders.apply(QStringLiteral("102408"), checkupArgs, order, {});
            // A checkup order: its total price.
            const QJsonObject checkup =
                order.value(QStringLiteral("data")).toObject().value(QStringLiteral("order")).toObject();
            // The fixture may answer some other checkup for this id; the price counts only if the
            // order it names is this one.
            if (ServiceValue::text(checkup.value(QStringLiteral("platCheckupId"))) == orderId)
                return ServiceValue::text(checkup.value(QStringLiteral("allprice")));
        }
        const bool haveOrder =
            m_fixtures.answer(QStringLiteral("100903"), args, m_now(), &order) == FixtureStore::Lookup::Found;
        // The fixture's own entry for this order, or a booking made while the
        // sandbox runs; not the fixture's answer for any other id.
        const bool ownOrder =
            haveOrder
            && (ServiceValue::text(order.value(QStringLiteral("data")).toObject().value(QStringLiteral("orderId")))
                    == orderId
                || m_orders.isBooked(orderId));
        // A registration order's fee comes from the detail with the order book's changes laid over
        // it.
        if (ownOrder) {
            order = m_orders.apply(QStringLiteral("100903"), args, order, {});
            return ServiceValue::text(order.value(QStringLiteral("data")).toObject().value(QStringLiteral("fee")));
        }
        // An outpatient charge: its total as the charge detail shows it.
        QJsonObject charge;
        if (m_fixtures.answer(QStringLiteral("102102"), {{QStringLiteral("platOrderId"), orderId}}, m_now(), &charge)
            == FixtureStore::Lookup::Found) {
            const QString total =
                ServiceValue::text(charge.value(QStringLiteral("data")).toObject().value(QStringLiteral("totalCost")));
            // A charge with an empty total falls through to the empty amount below.
            if (!total.isEmpty())
                return total;
        }
        // An order the sandbox does not know (one made before it restarted) has no amount.
        return QString();
    });
}

SandboxServer::~SandboxServer()
{
    // Stopping here joins both threads before the servers and books they use are destroyed.
    stop();
}

void SandboxServer::setClock(std::function<qint64()> nowMSecs)
{
    // The lambdas set up in the constructor call m_now on each use, so they follow the new clock;
    // the constructor's own lookups already ran with the real one.
    m_now = std::move(nowMSecs);
}

void SandboxServer::setServedObserver(std::function<void(const Served &)> observer)
{
    // Must be set before start: start only installs the logger, and the handler only records
    // timings, when an observer is present.
    m_servedObserver = std::move(observer);
}

QUrl SandboxServer::picturesBase() const
{
    // m_imagePort holds the bound port only after a successful start.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_settings.host);
    url.setPort(m_imagePort);
    url.setPath(QStringLiteral("/images"));
    return url;
}

QUrl SandboxServer::pagesBase() const
{
    // Same host and plain-HTTP port as the pictures, under /pages.
    QUrl url = picturesBase();
    url.setPath(QStringLiteral("/pages"));
    return url;
}

QUrl SandboxServer::securePagesBase() const
{
    // The HTTPS service's host and port, under /pages.
    QUrl url = serviceRoot();
    url.setPath(QStringLiteral("/pages"));
    return url;
}

QUrl SandboxServer::serviceRoot() const
{
    // The HTTPS address the client posts its function codes under.
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_settings.host);
    url.setPort(m_port);
    url.setPath(QStringLiteral("/hosws/"));
    return url;
}

bool SandboxServer::start(QString *error)
{
    // Stores the message when the caller gave a place for it, and returns false so every failure
    // is one return.
    const auto failWith = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    // A second start while running is refused rather than rebinding.
    if (isRunning())
        return failWith(QStringLiteral("already running"));
    // Settings that report a problem stop the start before any socket is opened.
    if (const QString problem = m_settings.problem(); !problem.isEmpty())
        return failWith(problem);

    // The certificate and key are loaded from the configured paths, in the local 8-bit encoding.
    auto server = std::make_unique<httplib::SSLServer>(m_settings.certificatePath.toLocal8Bit().constData(),
                                                       m_settings.privateKeyPath.toLocal8Bit().constData());
    if (!server->is_valid())
        return failWith(QStringLiteral("certificate %1 or key %2 is not usable")
                            .arg(m_settings.certificatePath, m_settings.privateKeyPath));
    // Request bodies are capped at 1024 × 1024 bytes.
    server->set_payload_max_length(1024 * 1024);
    server->set_socket_options(reuseAddressOnly);
    // The library writes an answer's head and body apart: without this the
    // body waits for the client's delayed acknowledgement of the head, some
    // 40 ms on every answer of a kept-alive connection.
    server->set_tcp_nodelay(true);
    // Idle keep-alive connections hold a worker; a short wait keeps stop() quick.
    server->set_keep_alive_timeout(1);
    // The digits after /f/ are the function code; the body goes to answer, and the reply is sent
    // as compact UTF-8 JSON.
    server->Post(R"(/hosws/services/f/(\d+))", [this](const httplib::Request &request, httplib::Response &response) {
        // The start time is taken only when someone observes, and stays 0 otherwise.
        const qint64 from = m_servedObserver ? wallMicros() : 0;
        const QString funcode = QString::fromStdString(request.matches[1].str());
        const QJsonObject reply = answer(funcode, QByteArray::fromStdString(request.body));
        response.set_content(QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString(),
                             "application/json; charset=utf-8");
        // Left in this thread's slot for the logger, which runs later on the same worker thread.
        if (m_servedObserver)
            t_serving = Served{funcode, request.remote_port, from, wallMicros(), 0};
    });
    // The logger runs once the answer is written.
    if (m_servedObserver)
        server->set_logger([this](const httplib::Request &, const httplib::Response &) {
            // An empty code means the request was not served by the handler above, so there is
            // nothing to report.
            if (t_serving.funcode.isEmpty())
                return;
            // Taking the value out resets the slot, so the next request on this thread starts
            // empty.
            Served served = std::exchange(t_serving, Served());
            served.writtenUs = wallMicros();
            m_servedObserver(served);
        });

    // Pictures go over plain HTTP: the client's picture loader has no pinned
    // certificate to trust. The mount refuses paths that climb out of it.
    auto pictures = std::make_unique<httplib::Server>();
    // If the folder cannot be mounted, start fails before anything is bound.
    if (!pictures->set_mount_point("/images", m_settings.picturesDir.toLocal8Bit().constData()))
        return failWith(QStringLiteral("picture folder %1 cannot be served").arg(m_settings.picturesDir));
    pictures->set_file_extension_and_mimetype_mapping("svg", "image/svg+xml");
    pictures->set_file_extension_and_mimetype_mapping("png", "image/png");
    pictures->set_socket_options(reuseAddressOnly);
    pictures->set_tcp_nodelay(true);
    pictures->set_keep_alive_timeout(1);
    // The pages book adds its routes to both servers, the plain one and the HTTPS one.
    m_pages.mount(*pictures, *server);
    // The head pictures people uploaded, kept by the account book.
    pictures->Get(
        R"(/uploads/(\d+)HeadImg\.jpg)", [this](const httplib::Request &request, httplib::Response &response) {
            // The digits before HeadImg.jpg select whose upload is sent; an empty picture answers
            // 404.
            const QByteArray picture = m_account.uploadedPicture(QString::fromStdString(request.matches[1].str()));
            if (picture.isEmpty()) {
                response.status = 404;
                return;
            }
            response.set_content(picture.toStdString(), "image/jpeg");
        });

    const std::string host = m_settings.host.toStdString();
    // A configured port of 0 becomes whatever free port the system gives.
    const int port = bindTo(*server, host, m_settings.port);
    if (port <= 0)
        return failWith(QStringLiteral("cannot listen on %1:%2").arg(m_settings.host).arg(m_settings.port));
    const int imagePort = bindTo(*pictures, host, m_settings.imagePort);
    if (imagePort <= 0)
        return failWith(
            QStringLiteral("cannot serve pictures on %1:%2").arg(m_settings.host).arg(m_settings.imagePort));

    // The ports are stored only after both binds succeed, so a failed start leaves the old values
    // in place.
    m_port = port;
    m_imagePort = imagePort;
    // These addresses contain the bound ports, so they can only be handed out after binding.
    m_fixtures.setImagesBase(picturesBase().toString());
    m_fixtures.setPagesBase(pagesBase().toString());
    m_fixtures.setSecurePagesBase(securePagesBase().toString());
    QUrl uploads = picturesBase();
    uploads.setPath(QStringLiteral("/uploads"));
    m_account.setUploadsBase(uploads.toString());
    // The servers move into members before the threads start, so the raw pointers the threads hold
    // stay valid until stop resets them after joining.
    m_server = std::move(server);
    m_pictureServer = std::move(pictures);
    // Binding already happened above; each thread only runs the accept loop until stop is called.
    m_thread = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    m_pictureThread = std::thread([server = m_pictureServer.get()] { server->listen_after_bind(); });
    return true;
}

void SandboxServer::stop()
{
    // Does nothing when not running, so stop may be called twice, as the destructor does.
    if (!m_server)
        return;
    // Both servers are told to stop before either thread is joined, so neither join waits on a
    // server still accepting.
    m_server->stop();
    m_pictureServer->stop();
    if (m_thread.joinable())
        m_thread.join();
    if (m_pictureThread.joinable())
        m_pictureThread.join();
    // Reset only after the joins, since the threads use these servers until they return.
    m_server.reset();
    m_pictureServer.reset();
}

QJsonObject SandboxServer::areaDoctor(const QString &docId, qint64 nowMSecs) const
{
    // Returns the first entry with that docId across every 100511 answer, or an empty object.
    for (const QJsonObject &list : m_fixtures.answers(QStringLiteral("100511"), nowMSecs))
        for (const QJsonValue &doctor :
             list.value(QStringLiteral("data")).toObject().value(QStringLiteral("docList")).toArray())
            if (ServiceValue::text(doctor.toObject().value(QStringLiteral("docId"))) == docId)
                return doctor.toObject();
    return {};
}

QJsonObject SandboxServer::doctorInformation(const QString &docId, qint64 nowMSecs) const
{
    QJsonObject information;
    // An empty object when the fixtures have no 100507 answer for the doctor.
    if (m_fixtures.answer(QStringLiteral("100507"), {{QStringLiteral("docId"), docId}}, nowMSecs, &information)
        != FixtureStore::Lookup::Found)
        return {};
    // Doctors whose id starts with 'A' get the area-doctor overlay, built from their 100511 entry.
    if (docId.startsWith(QLatin1Char('A')))
        information = SandboxAreaDoctors::apply(QStringLiteral("100507"), information, areaDoctor(docId, nowMSecs));
    return information.value(QStringLiteral("data")).toObject();
}

QJsonArray SandboxServer::packageCatalogue(const QJsonObject &args, qint64 nowMSecs) const
{
    // The catalogue unfiltered, every page of it.
    QJsonArray packages;
    // Reads page after page, for at most 20 pages, until a page is missing or totalPages says it
    // was the last.
    for (int page = 1; page <= 20; ++page) {
        QJsonObject catalogueArgs{{QStringLiteral("hosId"), args.value(QStringLiteral("hosId"))},
                                  {QStringLiteral("currentPage"), QString::number(page)}};
        // Each filter is sent blank so the fixture match is the unfiltered catalogue of that
        // hospital.
        for (const char *filter : {"sex", "marriage", "pregnant", "priceRange", "packageType", "packageName"})
            catalogueArgs.insert(QString::fromLatin1(filter), QString());
        QJsonObject list;
        if (m_fixtures.answer(QStringLiteral("102402"), catalogueArgs, nowMSecs, &list) != FixtureStore::Lookup::Found)
            break;
        const QJsonObject data = list.value(QStringLiteral("data")).toObject();
        for (const QJsonValue &package : data.value(QStringLiteral("packageList")).toArray())
            packages.append(package);
        if (ServiceValue::text(data.value(QStringLiteral("pager")).toObject().value(QStringLiteral("totalPages")))
                .toInt()
            <= page)
            break;
    }
    return packages;
}

QJsonObject SandboxServer::refusal(const QString &message)
{
    // Every refusal has code 1; callers test code == 0 for success.
    return QJsonObject{{QStringLiteral("code"), 1}, {QStringLiteral("messageOut"), message}};
}

QJsonObject SandboxServer::answer(const QString &funcode, const QByteArray &body)
{
    // A body that is not a JSON object is refused before any token is looked at.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return refusal(QStringLiteral("请求格式错误：请求体不是 JSON 对象"));
    const QJsonObject request = document.object();
    // Only the token request skips the token and signature checks.
    return funcode == tokenFuncode ? issueToken(request) : answerSigned(funcode, request);
}

QJsonObject SandboxServer::issueToken(const QJsonObject &request)
{
    const QJsonObject args = request.value(QStringLiteral("args")).toObject();
    // The expected password is the Base64 of the Latin-1 bytes of the double digest of the
    // configured password.
    const QString expectedPassword =
        QString::fromLatin1(passwordDigest(m_settings.tokenPassword).toLatin1().toBase64());
    // Both the system code and the password must match; either one wrong gives the same refusal.
    if (ServiceValue::text(args.value(QStringLiteral("authCode"))) != m_settings.systemCode
        || ServiceValue::text(args.value(QStringLiteral("password"))) != expectedPassword)
        return refusal(QStringLiteral("获取令牌失败：系统代码或密码错误"));

    const qint64 now = m_now();
    // The token is issued with the current time and the configured lifetime in seconds.
    const QString token = m_tokens.issue(now, m_settings.tokenLifetimeSeconds);
    const QJsonObject record{{QStringLiteral("token"), token},
                             {QStringLiteral("connTime"), double(now)},
                             {QStringLiteral("timeout"), m_settings.tokenLifetimeSeconds}};
    return QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("data"), record}};
}

QJsonObject SandboxServer::answerSigned(const QString &funcode, const QJsonObject &request)
{
    // One instant serves the token check, the signature window, the fixture lookups and the
    // records of this request.
    const qint64 now = m_now();
    const QString token = ServiceValue::text(request.value(QStringLiteral("captcha")));
    // An unknown or expired token is refused before the signature is read.
    switch (m_tokens.check(token, now)) {
    case TokenRegistry::State::Unknown:
        return refusal(QStringLiteral("令牌无效：请重新获取令牌"));
    case TokenRegistry::State::Expired:
        return refusal(QStringLiteral("令牌已过期：请重新获取令牌"));
    case TokenRegistry::State::Valid:
        break;
    }

    // The signature is checked against this request's token, the signing key and the allowed time
    // window.
    switch (RequestSignature::verify(ServiceValue::text(request.value(QStringLiteral("sign"))), token,
                                     m_settings.signingKey.toLatin1(), now, m_settings.signatureWindowSeconds)) {
    case RequestSignature::Verdict::Malformed:
        return refusal(QStringLiteral("签名无效：无法解密或格式错误"));
    case RequestSignature::Verdict::Mismatch:
        return refusal(QStringLiteral("签名无效：与令牌不符"));
    case RequestSignature::Verdict::OutsideWindow:
        return refusal(
            QStringLiteral("签名已过期：签名时间与服务器时间相差超过 %1 秒").arg(m_settings.signatureWindowSeconds));
    case RequestSignature::Verdict::Valid:
        break;
    }

    const QJsonObject args = request.value(QStringLiteral("args")).toObject();
    // Checked before any lookup, so a refused request changes no book.
    if (!mayAnswerPerson(funcode, args, token, now))
        return refusal(signInNeeded);
    QJsonObject fixture;
    // What the patient did to the account decides before the fixtures do.
    const std::optional<QJsonObject> own = m_account.answer(funcode, args);
    // The account's own answer counts as found and the fixtures are not asked.
    switch (own ? FixtureStore::Lookup::Found : m_fixtures.answer(funcode, args, now, &fixture)) {
    case FixtureStore::Lookup::NoMatch:
        return refusal(QStringLiteral("功能号 %1 没有与请求参数相符的应答").arg(funcode));
    case FixtureStore::Lookup::Missing:
        return refusal(QStringLiteral("未知的功能号：%1").arg(funcode));
    case FixtureStore::Lookup::Broken:
        return refusal(QStringLiteral("功能号 %1 的应答文件无法读取").arg(funcode));
    case FixtureStore::Lookup::Found:
        break;
    }
    if (own)
        fixture = *own;
    // An order answer for an order the book does not know is refused, even when the fixtures gave
    // one.
    if (!m_orders.knows(funcode, args, fixture))
        return refusal(SandboxOrderBook::unknownOrderText());
    // Account changes are recorded only on success, together with the hospital card types from
    // 10020701.
    static const QSet<QString> accountChanges{
        QStringLiteral("100206"),   QStringLiteral("100208"), QStringLiteral("10020601"), QStringLiteral("100204"),
        QStringLiteral("10020102"), QStringLiteral("100201"), QStringLiteral("100212"),   QStringLiteral("100213"),
        QStringLiteral("100221"),   QStringLiteral("100205")};
    if (accountChanges.contains(funcode) && fixture.value(QStringLiteral("code")).toInt(-1) == 0) {
        QJsonObject types;
        m_fixtures.answer(QStringLiteral("10020701"), &types);
        m_account.record(funcode, args,
                         types.value(QStringLiteral("data")).toObject().value(QStringLiteral("hosCardList")).toArray());
    }
    // Messages, consents, inbox entries and related-patient changes are recorded only for an
    // accepted answer.
    const bool accepted = fixture.value(QStringLiteral("code")).toInt(-1) == 0;
    if (accepted && SandboxOutbox::isMessage(funcode))
        m_outbox.record(funcode, args, now);
    if (accepted && SandboxConsents::isConsent(funcode))
        m_consents.record(funcode, args);
    if (accepted && SandboxInbox::isReceived(funcode))
        m_inbox.record(funcode, args, now);
    // A person's related patients: the fixtures' list of that person, with what they changed.
    const SandboxRelatedPatients::FixtureList fixturePatients = [this, now](const QString &psnId) {
        QJsonObject list;
        if (m_fixtures.answer(QStringLiteral("100216"), {{QStringLiteral("psnId"), psnId}}, now, &list)
            != FixtureStore::Lookup::Found)
            return QJsonArray();
        return list.value(QStringLiteral("data")).toObject().value(QStringLiteral("relevantPatienList")).toArray();
    };
    // The change is recorded before the list overlay is applied; only a 100216 list answer is
    // rewritten by apply.
    if (accepted && SandboxRelatedPatients::isChange(funcode))
        m_relatedPatients.record(funcode, args, fixturePatients);
    fixture = m_relatedPatients.apply(funcode, args, fixture, fixturePatients);
    // Only doctor codes asked for an 'A' doctor are overlaid.
    if (SandboxAreaDoctors::isDoctorCode(funcode)) {
        const QString docId = ServiceValue::text(args.value(QStringLiteral("docId")));
        if (docId.startsWith(QLatin1Char('A')))
            fixture = SandboxAreaDoctors::apply(funcode, fixture, areaDoctor(docId, now));
    }
    // A person's favourites: the fixtures' list of that person, with what they changed.
    const SandboxFavourites::FixtureList fixtureFavourites = [this, now](const QString &psnId) {
        QJsonObject list;
        if (m_fixtures.answer(QStringLiteral("100602"), {{QStringLiteral("psnId"), psnId}}, now, &list)
            != FixtureStore::Lookup::Found)
            return QJsonArray();
        return list.value(QStringLiteral("data")).toObject().value(QStringLiteral("doctorList")).toArray();
    };
    // A favourite is recorded with the full information of the doctor named by collectContent.
    if (SandboxFavourites::isChange(funcode) && fixture.value(QStringLiteral("code")).toInt(-1) == 0)
        m_favourites.record(funcode, args,
                            doctorInformation(ServiceValue::text(args.value(QStringLiteral("collectContent"))), now),
                            fixtureFavourites);
    fixture = m_favourites.apply(funcode, args, fixture, fixtureFavourites);
    // The package search answer is rebuilt from the whole catalogue, whatever page the fixture
    // held.
    if (funcode == QLatin1String("102413"))
        fixture = SandboxPackageSearch::answer(args, fixture, packageCatalogue(args, now));
    if (SandboxHealthBook::isChange(funcode) && fixture.value(QStringLiteral("code")).toInt(-1) == 0)
        m_health.record(funcode, args);
    // The health book may ask for any list code; it is looked up with this request's own
    // arguments.
    const QJsonObject answered = m_health.apply(funcode, args, fixture, [this, &args, now](const QString &listCode) {
        QJsonObject list;
        if (m_fixtures.answer(listCode, args, now, &list) != FixtureStore::Lookup::Found)
            return QJsonArray();
        return list.value(QStringLiteral("data")).toArray();
    });
    // The order book records the answer before the health overlay, and with the arguments enriched
    // below.
    if (fixture.value(QStringLiteral("code")).toInt(-1) == 0) {
        QJsonObject recorded = args;
        // A booking names the card by number only: its type is the person's card's.
        if (funcode == QLatin1String("100710") && !args.contains(QStringLiteral("cardTypeName"))) {
            QJsonObject cards;
            const QJsonObject person{{QStringLiteral("psnId"), args.value(QStringLiteral("psnId"))}};
            if (m_fixtures.answer(QStringLiteral("100207"), person, now, &cards) == FixtureStore::Lookup::Found) {
                cards = m_account.apply(QStringLiteral("100207"), person, cards);
                for (const QJsonValue &card :
                     cards.value(QStringLiteral("data")).toObject().value(QStringLiteral("cardList")).toArray())
                    if (ServiceValue::text(card.toObject().value(QStringLiteral("cardNumber")))
                        == ServiceValue::text(args.value(QStringLiteral("cardNumber"))))
                        recorded.insert(QStringLiteral("cardTypeName"),
                                        card.toObject().value(QStringLiteral("cardTypeName")));
            }
        }
        // A checkup order names no phone: the service has the person's own.
        if (funcode == QLatin1String("102404")) {
            const QJsonObject person{{QStringLiteral("psnId"), args.value(QStringLiteral("psnId"))}};
            QJsonObject user;
            if (const std::optional<QJsonObject> ownUser = m_account.answer(QStringLiteral("100203"), person))
                user = *ownUser;
            else if (m_fixtures.answer(QStringLiteral("100203"), person, now, &user) == FixtureStore::Lookup::Found)
                user = m_account.apply(QStringLiteral("100203"), person, user);
            // When no profile is found, the value is undefined, and inserting it leaves the phone
            // out.
            recorded.insert(QStringLiteral("phone"),
                            user.value(QStringLiteral("data")).toObject().value(QStringLiteral("mobile")));
        }
        // Recorded before the order overlay below, so this very reply already shows the booking or
        // cancellation.
        m_orders.record(funcode, recorded, fixture, now);
    }
    // The person's own details over everything, the session's bookings included.
    const QJsonObject reply = m_account.apply(
        funcode, args,
        m_orders.apply(funcode, args, answered, [this](const QString &orderId) { return m_pages.isPaid(orderId); }));
    // The order overlay runs first and the account overlay over it; the sign-in journal reads the
    // person from this final reply.
    if (SandboxSignIns::isSignIn(funcode) && reply.value(QStringLiteral("code")).toInt(-1) == 0) {
        const QString psnId =
            ServiceValue::text(reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("psnId")));
        m_signIns.record(funcode, args, psnId, now);
        // Only the password sign-in binds the token; other sign-in codes are journaled only.
        if (funcode == signInFuncode)
            m_tokens.signIn(token, psnId);
    }
    return reply;
}

QString SandboxServer::idNumberOf(const QString &psnId, qint64 nowMSecs) const
{
    // The account's own profile first, otherwise the fixture's with the account overlay; empty
    // when neither exists.
    const QJsonObject person{{QStringLiteral("psnId"), psnId}};
    QJsonObject user;
    if (const std::optional<QJsonObject> own = m_account.answer(QStringLiteral("100203"), person))
        user = *own;
    else if (m_fixtures.answer(QStringLiteral("100203"), person, nowMSecs, &user) == FixtureStore::Lookup::Found)
        user = m_account.apply(QStringLiteral("100203"), person, user);
    return ServiceValue::text(user.value(QStringLiteral("data")).toObject().value(QStringLiteral("idCard")));
}

bool SandboxServer::mayAnswerPerson(const QString &funcode, const QJsonObject &args, const QString &token,
                                    qint64 nowMSecs) const
{
    // With a token bound to a person, only that person's records are answered. Without one, the
    // named person must have signed in on some token.
    const PersonKey key = personKeyOf(funcode);
    // A token someone signed in with answers that person's records only. The
    // client renews its token (on expiry, on coming back to the front)
    // without signing in again: a fresh token answers for a person who
    // signed in here.
    const QString signedIn = m_tokens.personOf(token);
    // A record asked by its id alone is one of whoever signed in.
    if (key.kind == PersonKey::Kind::Record)
        return !signedIn.isEmpty() || !m_tokens.signedInPeople().isEmpty();
    // With no names at all, all_of is true and the request is allowed.
    if (key.kind == PersonKey::Kind::None) {
        // Any other request that names a person by id, at its top or in its
        // entries (a survey's answers), is that person's; one naming nobody
        // (a doctor's page asked signed out) is anyone's.
        const QStringList named = idsNamed(args);
        return std::all_of(named.cbegin(), named.cend(), [&](const QString &psnId) {
            return signedIn.isEmpty() ? m_tokens.hasSignedIn(psnId) : signedIn == psnId;
        });
    }
    const QString named = ServiceValue::text(args.value(key.argument));
    // A code keyed by person that names no one is refused.
    if (named.isEmpty())
        return false;
    // For ID-number codes, each candidate's ID number is looked up afresh, so account changes to
    // it count.
    const auto isPerson = [&](const QString &psnId) {
        return key.kind == PersonKey::Kind::PsnId ? named == psnId : named == idNumberOf(psnId, nowMSecs);
    };
    if (!signedIn.isEmpty())
        return isPerson(signedIn);
    // For psnId codes without a bound person, any earlier sign-in of the named person is enough.
    if (key.kind == PersonKey::Kind::PsnId)
        return m_tokens.hasSignedIn(named);
    // For ID-number codes, any signed-in person whose ID number matches is enough.
    for (const QString &psnId : m_tokens.signedInPeople())
        if (isPerson(psnId))
            return true;
    return false;
}

QJsonObject SandboxServer::heldState() const
{
    // Each book's state is taken under its own key; "paid" lists the orders the payment pages
    // marked paid.
    return QJsonObject{{QStringLiteral("accounts"), m_account.state()},
                       {QStringLiteral("signIns"), m_signIns.journal()},
                       {QStringLiteral("outbox"), m_outbox.sent()},
                       {QStringLiteral("consents"), m_consents.signedConsents()},
                       {QStringLiteral("relatedPatients"), m_relatedPatients.state()},
                       {QStringLiteral("favourites"), m_favourites.state()},
                       {QStringLiteral("orders"), m_orders.state()},
                       {QStringLiteral("paid"), QJsonArray::fromStringList(m_pages.paid())},
                       {QStringLiteral("health"), m_health.state()},
                       {QStringLiteral("inbox"), m_inbox.state()}};
}
