/*
 * Judges calls by sending them to fresh in-process SandboxServer instances, kept apart from the
 * demo that a test runs against. Each Probe builds its own server, obtains a token through 100102,
 * may sign a person in through 100301, and then sends signed requests. changesTheDemo compares the
 * server's held state before and after one call. answersByPerson compares the answers given to the
 * demo person, to the other account with person arguments swapped, and to nobody, discounting
 * whatever differs between two answers to the demo person. Verdicts are cached per call key and
 * per code in one process-wide store, and a refused call falls back to its code's verdict.
 */
#include "app/DemoTruth.h"

#include "app/DemoCalls.h"
#include "core/Security.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"
#include "sandbox-service/SandboxServer.h"
#include "support/TestEnvironment.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Who asks: the demo person, the demo's other account, or nobody.
struct Asker
{
    QString psnId;
    QString idCard;
    QString name;
    // user is the name sent with 100301 at sign-in.
    QString user;
    QString password; // as the client sends it: the digest
};

const Asker &demoPerson()
{
    static const Asker person{QStringLiteral("880001"), QStringLiteral("110101199003071234"), QStringLiteral("张三"),
                              QStringLiteral("13800138000"), Security::passwordDigest(QStringLiteral("123456"))};
    return person;
}

const Asker &otherPerson()
{
    // This account signs in with its ID number as user.
    static const Asker person{QStringLiteral("880002"), QStringLiteral("110101199505052345"), QStringLiteral("李四"),
                              QStringLiteral("110101199505052345"), Security::passwordDigest(QStringLiteral("abc123"))};
    return person;
}

// The arguments that name the person a call is for.
const QStringList kPersonArguments = {QStringLiteral("psnId"), QStringLiteral("idCard"), QStringLiteral("cardId"),
                                      QStringLiteral("patName")};

QString configText(const char *key)
{
    // Reads a text from the test configuration; a missing key gives an empty text.
    return TestEnvironment::testConfig().value(QLatin1String(key)).toString();
}

// A sandbox of its own, a token issued, the asker signed in.
class Probe
{
public:
    // The server is built from the same config values that the token request uses: systemCode, and
    // the base64 of the digest of tokenPassword. Without a signed-in asker the probe stops after
    // the token, and its calls go as nobody.
    explicit Probe(const Asker *signedIn) : m_server(std::make_unique<SandboxServer>(settings()))
    {
        const QJsonObject issued = tokenAnswer(
            {{QStringLiteral("authCode"), configText("systemCode")},
             {QStringLiteral("password"),
              QString::fromLatin1(Security::passwordDigest(configText("tokenPassword")).toUtf8().toBase64())}});
        m_token = issued.value(QStringLiteral("data")).toObject().value(QStringLiteral("token")).toString();
        EXPECT_FALSE(m_token.isEmpty()) << "the demo issues no token";
        if (!signedIn)
            return;
        const QJsonObject answer = ask(QStringLiteral("100301"), {{QStringLiteral("user"), signedIn->user},
                                                                  {QStringLiteral("password"), signedIn->password}});
        // Sign-in is checked through the psnId in the answer's data. A mismatch fails the test,
        // but the probe is still used afterwards.
        EXPECT_EQ(ServiceValue::text(answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("psnId"))),
                  signedIn->psnId)
            << "the demo does not sign " << signedIn->psnId.toStdString() << " in";
    }

    // Every code but 100102 is signed. sign is the base64 of DES, with the signing key, over the
    // uppercased md5to16 of token+milliseconds followed by those milliseconds: at now = 42 the
    // plain text is upper(md5to16(token + "42")) + "42". captcha carries the token.
    QJsonObject ask(const QString &funcode, const QJsonObject &args)
    {
        // 100102 is the token request itself and goes unsigned, as the constructor sends it.
        if (funcode == u"100102")
            return tokenAnswer(args);
        const qint64 now = Clock::nowMSecs();
        const QString ms = QString::number(now);
        const QString sign = QString::fromLatin1(
            Security::desWithKey(Security::md5to16Hash(m_token + ms).toUpper() + ms, configText("signingKey"))
                .toBase64());
        const QJsonObject body{{QStringLiteral("args"), args},
                               {QStringLiteral("funcode"), funcode},
                               {QStringLiteral("captcha"), m_token},
                               {QStringLiteral("sign"), sign}};
        // The answer comes in process from the compact JSON body, with no network.
        return m_server->answer(funcode, QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    // The server's whole held state; changesTheDemo compares it before and after a call.
    QJsonObject held() const { return m_server->heldState(); }

private:
    static SandboxSettings settings()
    {
        SandboxSettings settings;
        settings.systemCode = configText("systemCode");
        settings.signingKey = configText("signingKey");
        settings.tokenPassword = configText("tokenPassword");
        return settings;
    }
    QJsonObject tokenAnswer(const QJsonObject &args)
    {
        const QJsonObject body{{QStringLiteral("args"), args}, {QStringLiteral("funcode"), QStringLiteral("100102")}};
        return m_server->answer(QStringLiteral("100102"), QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    // Owned by the probe, so each Probe's server and its books go away with it, and no probe sees
    // another's changes.
    std::unique_ptr<SandboxServer> m_server;
    QString m_token;
};

bool isAccepted(const QJsonObject &answer)
{
    // Only a code whose text is "0" is accepted; any other code is a refusal.
    return ServiceValue::text(answer.value(QStringLiteral("code"))) == u"0";
}

// The value with the demo person's id, ID number and name in the person
// arguments made the other person's, in lists and objects within too.
QJsonValue asOtherPerson(const QJsonValue &value)
{
    // Recurses into every array and object. A scalar is replaced only under a key in
    // kPersonArguments, and only when its text equals the demo person's id, ID number or name; it
    // then takes the other person's matching field. {psnId: "880001", cardId: "x"} becomes {psnId:
    // "880002", cardId: "x"}, and a psnId of anyone else is kept.
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(asOtherPerson(entry));
        return out;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    QJsonObject out;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString text = ServiceValue::text(it.value());
        QJsonValue made = it.value();
        if (it.value().isObject() || it.value().isArray())
            made = asOtherPerson(it.value());
        else if (!kPersonArguments.contains(it.key()))
            made = it.value();
        else if (text == demoPerson().psnId)
            made = otherPerson().psnId;
        else if (text == demoPerson().idCard)
            made = otherPerson().idCard;
        else if (text == demoPerson().name)
            made = otherPerson().name;
        out.insert(it.key(), made);
    }
    return out;
}

// The value with whatever differs between two answers to the demo person
// alike (first and again) put aside.
QJsonValue steady(const QJsonValue &value, const QJsonValue &first, const QJsonValue &again)
{
    // Where first and again agree, the value is kept whole. Where they differ, objects recurse key
    // by key, arrays recurse index by index when all three lengths match, and anything else
    // collapses to the placeholder. With first {n: 1, token: a} and again {n: 1, token: b}, the
    // value {n: 2, token: c} becomes {n: 2, token: placeholder}.
    if (first == again)
        return value;
    if (value.isObject() && first.isObject() && again.isObject()) {
        const QJsonObject object = value.toObject();
        QJsonObject out;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            out.insert(it.key(),
                       steady(it.value(), first.toObject().value(it.key()), again.toObject().value(it.key())));
        return out;
    }
    const QJsonArray list = value.toArray();
    if (value.isArray() && first.isArray() && again.isArray() && first.toArray().size() == again.toArray().size()
        && list.size() == first.toArray().size()) {
        QJsonArray out;
        for (qsizetype i = 0; i < list.size(); ++i)
            out.append(steady(list.at(i), first.toArray().at(i), again.toArray().at(i)));
        return out;
    }
    // The placeholder is one fixed text, so two values that both collapse here compare equal.
    return QStringLiteral("(differs by itself)");
}

QString callKey(const QString &funcode, const QJsonObject &args)
{
    // QJsonObject keeps its keys sorted, so the same arguments inserted in any order give the same
    // key.
    return funcode + u' ' + QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact));
}

// Per-call maps are keyed by callKey, and per-code maps by the code alone. accepted is also filled
// by changesTheDemo and answersByPerson, so accepts() may find its answer without a new probe.
struct Verdicts
{
    QHash<QString, bool> changes;
    QHash<QString, bool> byPerson;
    QHash<QString, bool> accepted;
    QHash<QString, bool> codeChanges;
    QHash<QString, bool> codeByPerson;
};

Verdicts &verdicts()
{
    // Lives for the whole process; no verdict is ever cleared.
    static Verdicts kept;
    return kept;
}

// The code's calls in DemoCalls the demo accepts.
QList<QJsonObject> acceptedCalls(const QString &funcode)
{
    QList<QJsonObject> out;
    // Each DemoCalls entry goes through accepts(), so its probe runs at most once per call key.
    for (const QJsonObject &args : DemoCalls::of(funcode))
        if (DemoTruth::accepts(funcode, args))
            out << args;
    return out;
}

// The verdict of a code by its accepted calls: one of them says so.
bool codeVerdict(const QString &funcode, QHash<QString, bool> &kept, const char *what,
                 bool (*callVerdict)(const QString &, const QJsonObject &))
{
    if (const auto found = kept.constFind(funcode); found != kept.constEnd())
        return *found;
    const QList<QJsonObject> calls = acceptedCalls(funcode);
    // The verdict starts true only when no call is accepted, so such a code counts as yes for
    // either question once the failure is reported.
    bool verdict = calls.isEmpty();
    if (calls.isEmpty())
        ADD_FAILURE() << "the demo accepts no call of " << funcode.toStdString()
                      << " in DemoCalls, so it cannot tell whether the code " << what;
    // The || short-circuits: once one call says yes, the later calls are not probed, and their
    // per-call verdicts stay uncached.
    for (const QJsonObject &args : calls)
        verdict = verdict || callVerdict(funcode, args);
    // Cached per code, so the failure for a code without accepted calls is reported once per
    // process for each question.
    kept.insert(funcode, verdict);
    return verdict;
}

} // namespace

bool DemoTruth::accepts(const QString &funcode, const QJsonObject &args)
{
    const QString key = callKey(funcode, args);
    if (const auto found = verdicts().accepted.constFind(key); found != verdicts().accepted.constEnd())
        return *found;
    // A fresh sandbox with the demo person signed in, so the answer does not depend on any earlier
    // probe.
    Probe probe(&demoPerson());
    const bool accepted = isAccepted(probe.ask(funcode, args));
    verdicts().accepted.insert(key, accepted);
    return accepted;
}

bool DemoTruth::changesTheDemo(const FakeHttpClient::Request &request)
{
    return changesTheDemo(request.funcode, request.args());
}

bool DemoTruth::changesTheDemo(const QString &funcode, const QJsonObject &args)
{
    const QString key = callKey(funcode, args);
    if (const auto found = verdicts().changes.constFind(key); found != verdicts().changes.constEnd())
        return *found;
    Probe probe(&demoPerson());
    // The state is read after sign-in, so what signing in changes does not count against the call.
    const QJsonObject before = probe.held();
    const bool accepted = isAccepted(probe.ask(funcode, args));
    verdicts().accepted.insert(key, accepted);
    // A refused call tells nothing by itself, so its code's verdict over the accepted DemoCalls
    // entries decides.
    const bool verdict = accepted ? probe.held() != before : codeChangesTheDemo(funcode);
    verdicts().changes.insert(key, verdict);
    return verdict;
}

bool DemoTruth::answersByPerson(const FakeHttpClient::Request &request)
{
    return answersByPerson(request.funcode, request.args());
}

bool DemoTruth::answersByPerson(const QString &funcode, const QJsonObject &args)
{
    const QString key = callKey(funcode, args);
    if (const auto found = verdicts().byPerson.constFind(key); found != verdicts().byPerson.constEnd())
        return *found;
    // One sandbox per asker, so no asker's call can change what another asker is answered.
    const QJsonObject demo = Probe(&demoPerson()).ask(funcode, args);
    verdicts().accepted.insert(key, isAccepted(demo));
    bool verdict = false;
    if (!isAccepted(demo)) {
        verdict = codeAnswersByPerson(funcode);
    } else {
        // The other account gets the args with the person arguments swapped; nobody gets them
        // unchanged.
        const QJsonObject other = Probe(&otherPerson()).ask(funcode, asOtherPerson(args).toObject());
        const QJsonObject nobody = Probe(nullptr).ask(funcode, args);
        // When both answers equal the demo person's, the call is not the person's, and no fourth
        // probe is made.
        if (other != demo || nobody != demo) {
            const QJsonObject again = Probe(&demoPerson()).ask(funcode, args);
            // Fields that differ between the two demo answers, such as a fresh token, become the
            // placeholder in all three answers, and the call is the person's only if the other's
            // or nobody's answer still differs. If demo and again differ only in data.token, and
            // other differs from demo only there too, all three reduce alike and the verdict stays
            // false.
            const QJsonValue same = steady(demo, demo, again);
            verdict = steady(other, demo, again) != same || steady(nobody, demo, again) != same;
        }
    }
    verdicts().byPerson.insert(key, verdict);
    return verdict;
}

bool DemoTruth::codeChangesTheDemo(const QString &funcode)
{
    return codeVerdict(funcode, verdicts().codeChanges, "changes the demo",
                       [](const QString &code, const QJsonObject &args) { return changesTheDemo(code, args); });
}

bool DemoTruth::codeAnswersByPerson(const QString &funcode)
{
    return codeVerdict(funcode, verdicts().codeByPerson, "answers by person",
                       [](const QString &code, const QJsonObject &args) { return answersByPerson(code, args); });
}

bool DemoTruth::judgesCode(const QString &funcode)
{
    // Probes each DemoCalls entry through the cached accepts(). Unlike codeVerdict, it reports no
    // failure when none is accepted.
    return !acceptedCalls(funcode).isEmpty();
}

const QHash<QString, QString> &DemoTruth::namesWhoeverIsSignedIn()
{
    // Reviewed codes, each with a reason; isThePersons leaves them out even when answersByPerson
    // says yes.
    static const QHash<QString, QString> reviewed = {
        {QStringLiteral("100507"),
         QStringLiteral("a doctor's page, which marks a favourite of whoever is signed in; the page is anyone's")},
        {QStringLiteral("10040401"),
         QStringLiteral("the hospital's notice, the same for everyone, which names its reader where there is one")},
    };
    return reviewed;
}

bool DemoTruth::isThePersons(const FakeHttpClient::Request &request)
{
    // The list is checked first, so a reviewed code is never probed here.
    return !namesWhoeverIsSignedIn().contains(request.funcode) && answersByPerson(request);
}
