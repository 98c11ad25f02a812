/*
 * Answers fake HTTP requests in tests from the sandbox's demo fixtures. answer() looks a request
 * up in one shared FixtureStore, refuses orders that the process-wide SandboxOrderBook does not
 * know, lets that book answer 100903, and reshapes an area doctor's answers around the doctor
 * found in the 100511 lists. book() records a 100710 booking in the same book, so later answers
 * depend on the bookings made earlier in the process. markedAnswer() and handedOver() walk a value
 * and append a marker to each string that holds a CJK ideograph; handedOver() uses a marker kept
 * in process-wide state, set through setHandedOverMarker().
 */
#include "app/DemoService.h"

#include "core/ConditionLists.h"
#include "core/KQConfigure.h"
#include "platform/foundation/Clock.h"
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxAreaDoctors.h"
#include "sandbox-service/SandboxOrderBook.h"
#include "platform/json/ServiceValue.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

// The store is built once, on the first call, as a function-local static, so every test in the
// process shares one store and the same base addresses.
const FixtureStore &DemoService::fixtures()
{
    static const FixtureStore store = [] {
        FixtureStore made(QStringLiteral(PC_SANDBOX_FIXTURES_DIR));
        made.setPagesBase(QStringLiteral("http://127.0.0.1:18444/pages"));
        made.setSecurePagesBase(QStringLiteral("https://127.0.0.1:18443/pages"));
        made.setImagesBase(QStringLiteral("http://127.0.0.1:18444/images"));
        return made;
    }();
    return store;
}

namespace {

// A text counts when any of its characters lies in U+4E00..U+9FFF, the CJK Unified Ideographs
// block: a text of digits with one ideograph counts, and a pure ASCII text does not. A character
// outside the Basic Multilingual Plane is held as a surrogate pair here and never matches.
bool readByPeople(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

// The orders booked while the tests run, as the sandbox keeps them.
SandboxOrderBook &bookedOrders()
{
    // There is one book for the whole process, so an order recorded by book() stays known to every
    // later answer() until the process ends.
    static SandboxOrderBook book;
    return book;
}

// The region's doctor of that id, as the area list (100511) holds it; none when no list does.
QJsonObject areaDoctor(const QString &docId)
{
    // Scans every answer the store holds for 100511 at the current time, and each one's
    // data.docList, and returns the first doctor whose docId text equals the id.
    for (const QJsonObject &list : DemoService::fixtures().answers(QStringLiteral("100511"), Clock::nowMSecs()))
        for (const QJsonValue &doctor :
             list.value(QStringLiteral("data")).toObject().value(QStringLiteral("docList")).toArray())
            if (ServiceValue::text(doctor.toObject().value(QStringLiteral("docId"))) == docId)
                return doctor.toObject();
    // When no list holds the id, SandboxAreaDoctors::apply receives this empty object.
    return {};
}

QString &handedOverMarker()
{
    // The marker starts empty, so handedOver() returns values unchanged until a test sets one;
    // once set, it stays for later tests in the process until it is set again.
    static QString marker;
    return marker;
}

} // namespace

// Rebuilds the value recursively, keeping object keys and array order, and changes only string
// leaves. With marker "#", {"k": 3, "n": [<text with an ideograph>, "abc"]} keeps k and "abc" and
// gets "#" appended to the first entry only; numbers, booleans and null pass through.
QJsonValue DemoService::withMarker(const QJsonValue &value, const QString &marker)
{
    if (value.isString())
        return readByPeople(value.toString()) ? QJsonValue(value.toString() + marker) : value;
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &entry : value.toArray())
            out.append(withMarker(entry, marker));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            out.insert(it.key(), withMarker(it.value(), marker));
        return out;
    }
    return value;
}

// The checks run in order. A request the store cannot find gets a bare {code: 0} with no data,
// before the book is asked. The book may then refuse with code 1 and its unknown-order text.
// 100903 is answered by the book alone. Only after that is an area doctor's answer reshaped.
QJsonValue DemoService::answer(const FakeHttpClient::Request &request)
{
    QJsonObject found;
    const QJsonObject args = request.args();
    // Any lookup result other than Found ends here, with code 0 and no data field.
    if (fixtures().answer(request.funcode, args, Clock::nowMSecs(), &found) != FixtureStore::Lookup::Found)
        return QJsonObject{{QStringLiteral("code"), 0}};
    if (!bookedOrders().knows(request.funcode, args, found))
        return QJsonObject{{QStringLiteral("code"), 1},
                           {QStringLiteral("messageOut"), SandboxOrderBook::unknownOrderText()}};
    // 100903 goes to the book with an empty extra object, so its answer reflects the orders
    // recorded through book().
    if (request.funcode == u"100903")
        return bookedOrders().apply(request.funcode, args, found, {});
    // An area doctor's information and schedules are that doctor's, as the sandbox makes them.
    const QString docId = ServiceValue::text(args.value(QStringLiteral("docId")));
    // Only doctor codes whose docId starts with 'A' are reshaped; with any other docId the fixture
    // is returned as found.
    if (SandboxAreaDoctors::isDoctorCode(request.funcode) && docId.startsWith(u'A'))
        return SandboxAreaDoctors::apply(request.funcode, found, areaDoctor(docId));
    return found;
}

QJsonValue DemoService::book(const QJsonObject &args)
{
    QJsonObject found;
    // A lookup miss fails the test but does not stop it: the args are still recorded with an empty
    // answer, and the returned data is then an undefined value.
    EXPECT_EQ(fixtures().answer(QStringLiteral("100710"), args, Clock::nowMSecs(), &found),
              FixtureStore::Lookup::Found);
    // The booking is recorded at the current clock time, so answer() afterwards treats this order
    // as one the book made known.
    bookedOrders().record(QStringLiteral("100710"), args, found, Clock::nowMSecs());
    return found.value(QStringLiteral("data"));
}

QJsonValue DemoService::markedAnswer(const FakeHttpClient::Request &request, const QString &marker)
{
    // Only the data field is marked: code, messageOut and other envelope fields stay as answer()
    // gave them, and a refusal without data comes back unmarked.
    QJsonObject found = answer(request).toObject();
    if (found.contains(QStringLiteral("data")))
        found.insert(QStringLiteral("data"), withMarker(found.value(QStringLiteral("data")), marker));
    return found;
}

void DemoService::storeParameterTable()
{
    QJsonObject found;
    // ASSERT_EQ in a void function returns at the first miss. A missing 10010701 therefore leaves
    // both KQConfigure and ConditionLists unfilled, and a missing 100108 leaves only the condition
    // lists unfilled.
    ASSERT_EQ(fixtures().answer(QStringLiteral("10010701"), &found), FixtureStore::Lookup::Found);
    KQConfigure::saveAnswer(found.value(QStringLiteral("data")).toObject());
    QJsonObject conditions;
    ASSERT_EQ(fixtures().answer(QStringLiteral("100108"), &conditions), FixtureStore::Lookup::Found);
    ConditionLists::take(conditions.value(QStringLiteral("data")));
}

QJsonValue DemoService::handedOver(const QJsonValue &value)
{
    // An empty marker means no marking at all; setting the marker back to empty restores this
    // pass-through.
    return handedOverMarker().isEmpty() ? value : withMarker(value, handedOverMarker());
}

void DemoService::setHandedOverMarker(const QString &marker)
{
    handedOverMarker() = marker;
}

QList<QJsonObject> DemoService::pushes(const QString &psnId)
{
    // The samples sit beside the fixtures folder, under push-samples/<psnId>. An id without a
    // folder gives an empty listing and the failure reported below.
    const QDir folder(QStringLiteral(PC_SANDBOX_FIXTURES_DIR "/../push-samples/") + psnId);
    QList<QJsonObject> out;
    // The samples' names start with the order they are sent in.
    for (const QString &name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // QDir::Name sorts by name text, not by number: 10.json comes before 2.json, so the sent
        // order holds only while the leading numbers have the same width.
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // A file that fails to open reads as empty and does not parse. Every parse failure is
        // reported and still adds an empty object, because object() of a non-object document is
        // empty.
        const QJsonDocument sample = QJsonDocument::fromJson(file.readAll());
        EXPECT_TRUE(sample.isObject()) << name.toStdString() << " is no push message";
        out << sample.object();
    }
    EXPECT_FALSE(out.isEmpty()) << "the demo pushes nothing to " << psnId.toStdString();
    return out;
}
