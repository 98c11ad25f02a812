#pragma once

#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"
#include "sandbox-service/SandboxAccountBook.h"
#include "sandbox-service/SandboxConsents.h"
#include "sandbox-service/SandboxFavourites.h"
#include "sandbox-service/SandboxInbox.h"
#include "sandbox-service/SandboxOrderBook.h"
#include "sandbox-service/SandboxHealthBook.h"
#include "sandbox-service/SandboxOutbox.h"
#include "sandbox-service/SandboxRelatedPatients.h"
#include "sandbox-service/SandboxSignIns.h"
#include "sandbox-service/StandInPages.h"
#include "sandbox-service/TokenRegistry.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
class SSLServer;
}

// Loopback HTTPS peer of the service client. POST /hosws/services/f/<funcode>:
//  - 100102 checks args.authCode (the system code) and args.password (Base64
//    of the password digest of the token password) and issues a token record
//    {"token","connTime","timeout"};
//  - every other code needs `captcha`, a token it issued that has not expired,
//    and a `sign` made with that token within the signature window; then the
//    fixture <funcode>.json is the answer;
//  - a code that answers one person's own records (the person's profile,
//    cards, visits, charges, health records, checkup orders) answers only
//    the person who signed in (100301) with the token; a token the client
//    renewed since answers a person who signed in here. A request that names
//    nobody, or someone else, hears "请先登录"; so does any request naming a
//    person's id (psnId) that is not that person's, and one about a record
//    of a person's (an order, a charge, a report, a health entry) that no
//    one signed in for.
// Refusals are {"code":1,"messageOut":<reason>}. Nothing of a request (token,
// sign, body) is logged.
// A second, plain-HTTP listener on the same host serves the files of the
// pictures folder under /images/ (GET only, nothing outside the folder), and
// "{{images}}" in a fixture becomes that listener's picturesBase().
// Both listeners also serve our stand-in pages (see StandInPages); "{{pages}}"
// in a fixture becomes pagesBase(), "{{securePages}}" securePagesBase().
//
// In-process use, e.g. from a test:
//     SandboxSettings settings = SandboxSettings::fromConfig(AppConfig::instance());
//     settings.certificatePath = dir + "/server.crt";   // SelfSignedCertificate::write makes both
//     settings.privateKeyPath = dir + "/server.key";
//     settings.port = 0;                                  // any free port
//     SandboxServer server(settings);
//     QString error;
//     ASSERT_TRUE(server.start(&error)) << error.toStdString();
//     AppConfig::instance().setOverrides({{"serviceRoot", server.serviceRoot().toString()}});
//     ... requests ...; server.stop() (or let it go out of scope).
// Its clock is Clock::nowMSecs unless setClock() says otherwise, so a test's
// fixed clock is the service's clock too; tokens issued at the fixed time
// expire when the test advances the clock past their lifetime.
class SandboxServer
{
public:
    explicit SandboxServer(SandboxSettings settings);
    ~SandboxServer();

    SandboxServer(const SandboxServer &) = delete;
    SandboxServer &operator=(const SandboxServer &) = delete;

    // Binds and serves on a background thread; false (with the reason) when
    // the settings are incomplete, the certificate or key is unusable, or the
    // port is taken.
    bool start(QString *error = nullptr);
    // Stops listening and waits for requests in progress; a client that keeps
    // an idle connection open delays this by up to a second.
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

    // The port bound by start(): the configured one, or the one chosen for port 0.
    int port() const { return m_port; }
    // "https://<host>:<port>/hosws/", what the client takes as "serviceRoot".
    QUrl serviceRoot() const;
    // The port of the picture listener bound by start().
    int imagePort() const { return m_imagePort; }
    // "http://<host>:<imagePort>/images", what "{{images}}" stands for.
    QUrl picturesBase() const;
    // "http://<host>:<imagePort>/pages", what "{{pages}}" stands for.
    QUrl pagesBase() const;
    // "https://<host>:<port>/pages", what "{{securePages}}" stands for.
    QUrl securePagesBase() const;
    // Whether the payment stand-in page has paid this order.
    bool isPaid(const QString &orderId) const { return m_pages.isPaid(orderId); }
    const SandboxSettings &settings() const { return m_settings; }

    // Replaces the time source (milliseconds since 1970); call before start().
    void setClock(std::function<qint64()> nowMSecs);

    // One answered service request as the service saw it, in microseconds of
    // the wall clock: from the request read whole to its answer built, and
    // to the answer written to the connection (the client's port names it).
    struct Served
    {
        QString funcode;
        int clientPort = 0;
        qint64 handledFromUs = 0;
        qint64 handledToUs = 0;
        qint64 writtenUs = 0;
    };
    // Hears every answered service request, on the thread that served it;
    // call before start().
    void setServedObserver(std::function<void(const Served &)> observer);

    // The answer to one request body for one function code; what the HTTPS
    // handler sends. Safe from any thread.
    QJsonObject answer(const QString &funcode, const QByteArray &body);

    // Everything the service holds of what people did (every book: the
    // accounts, sign-ins, messages sent, consents, related patients,
    // favourites, orders and what was paid, health files, what people sent),
    // as one value: the same before and after a request that changed nothing.
    // The tokens are the envelope's, not part of it.
    QJsonObject heldState() const;

private:
    QJsonObject issueToken(const QJsonObject &request);
    QJsonObject answerSigned(const QString &funcode, const QJsonObject &request);
    static QJsonObject refusal(const QString &message);
    // Whether the request may have the records of the person it names.
    bool mayAnswerPerson(const QString &funcode, const QJsonObject &args, const QString &token, qint64 nowMSecs) const;
    // The ID number of a person, as the person's profile (100203) says.
    QString idNumberOf(const QString &psnId, qint64 nowMSecs) const;
    // The doctor of the area doctor list (100511) with this id; empty when none.
    QJsonObject areaDoctor(const QString &docId, qint64 nowMSecs) const;
    // The doctor information (100507) of a doctor, an area doctor's too.
    QJsonObject doctorInformation(const QString &docId, qint64 nowMSecs) const;
    // Every package of the checkup catalogue (102402) of the hospital asked for.
    QJsonArray packageCatalogue(const QJsonObject &args, qint64 nowMSecs) const;

    SandboxSettings m_settings;
    FixtureStore m_fixtures;
    StandInPages m_pages;
    SandboxAccountBook m_account;
    SandboxOrderBook m_orders;
    SandboxHealthBook m_health;
    SandboxFavourites m_favourites;
    SandboxOutbox m_outbox;
    SandboxSignIns m_signIns;
    SandboxConsents m_consents;
    SandboxInbox m_inbox;
    SandboxRelatedPatients m_relatedPatients;
    TokenRegistry m_tokens;
    std::function<qint64()> m_now;
    std::function<void(const Served &)> m_servedObserver;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::unique_ptr<httplib::Server> m_pictureServer;
    std::thread m_pictureThread;
    int m_imagePort = 0;
};
