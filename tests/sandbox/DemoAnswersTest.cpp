/*
 * Checks that the sandbox's demo fixtures agree with one another: each detail, notice, sheet,
 * order and charge answer must match the list entry that leads to it. Names, cards, departments
 * and schedules must also stay consistent across files. demoAnswer asks a FixtureStore over the
 * default fixtures folder at the fixed time kNow, and the helpers turn values into text or cents
 * and gather hospital names. Most tests walk a list answer, ask for each entry's detail and
 * compare fields. They end with a count check, so a test cannot pass by walking an empty list.
 */
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

// The demo's detail answers are the entry that was tapped in the list
// before: what a list names, its detail answers for, and nothing else.

namespace {

// 2026-12-13 10:00 in Shanghai: the lists' relative dates are written from it.
constexpr qint64 kNow = 1797127200000;

// A new store is built for each call; a missing answer records a failure and returns an empty
// object, whose chained value() calls then read empty values.
QJsonObject demoAnswer(const char *funcode, const QJsonObject &args)
{
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    QJsonObject out;
    EXPECT_EQ(store.answer(QString::fromLatin1(funcode), args, kNow, &out), FixtureStore::Lookup::Found) << funcode;
    return out;
}

// Numbers become text with two decimals and text stays as it is: 12.5 becomes "12.50", and a hosId
// written as the number 1001 is keyed as "1001.00", apart from the text "1001".
QString demoText(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'f', 2) : value.toString();
}

// Every hospital id with the names it goes by, from objects that carry both.
void collectNames(const QJsonValue &value, QHash<QString, QSet<QString>> *names)
{
    if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            collectNames(entry, names);
        return;
    }
    // A scalar turns into an empty object here; its empty hosId and lack of members end the
    // recursion.
    const QJsonObject object = value.toObject();
    const QString hosId = demoText(object.value("hosId"));
    // Only non-empty text names count, and only under a non-empty hosId, so an object's hosName
    // and aliasName must agree with every other naming of that id.
    for (const char *key : {"hosName", "aliasName"})
        if (!hosId.isEmpty() && object.value(QLatin1String(key)).isString()
            && !object.value(QLatin1String(key)).toString().isEmpty())
            (*names)[hosId].insert(object.value(QLatin1String(key)).toString());
    for (const QJsonValue &entry : object)
        collectNames(entry, names);
}

// Amounts are compared as whole cents, so text and numeric amounts compare alike and sums of items
// add without floating-point drift: "12.5" and 12.50 both give 1250.
qint64 cents(const QJsonValue &value)
{
    return qRound64(demoText(value).toDouble() * 100);
}

} // namespace

TEST(DemoAnswersTest, EachReportDetailIsTheReportOfTheList)
{
    const QJsonArray checks = demoAnswer("101001", {}).value("data").toObject().value("list").toArray();
    ASSERT_GE(checks.size(), 3);
    QSet<QString> names;
    for (const QJsonValue &entry : checks) {
        const QString repId = entry.toObject().value("repId").toString();
        const QJsonObject detail = demoAnswer("101002", {{"repId", repId}}).value("data").toObject();
        EXPECT_EQ(detail.value("repId").toString(), repId);
        EXPECT_EQ(detail.value("repName").toString(), entry.toObject().value("repName").toString())
            << repId.toStdString();
        names.insert(detail.value("repName").toString());
    }
    // Detail names must all differ, so a single detail answered for every repId would leave fewer
    // names than entries.
    EXPECT_EQ(names.size(), checks.size());

    const QJsonArray labs = demoAnswer("101003", {}).value("data").toObject().value("list").toArray();
    ASSERT_GE(labs.size(), 3);
    names.clear();
    for (const QJsonValue &entry : labs) {
        const QString repId = entry.toObject().value("repId").toString();
        const QJsonObject detail = demoAnswer("101004", {{"repId", repId}}).value("data").toObject();
        // A lab entry is matched by the repName of its nested list's first entry and by its
        // specimen, the two things TestReportModel::from checks.
        const QString listed = entry.toObject().value("list").toArray().first().toObject().value("repName").toString();
        EXPECT_EQ(detail.value("list").toArray().first().toObject().value("repName").toString(), listed)
            << repId.toStdString();
        EXPECT_EQ(detail.value("specimen").toString(), entry.toObject().value("specimen").toString())
            << repId.toStdString();
        names.insert(listed);
    }
    EXPECT_EQ(names.size(), labs.size());

    EXPECT_NE(demoAnswer("101002", {{"repId", "JC1"}}).value("code").toInt(), 0)
        << "an unknown report is not some other one";
    EXPECT_NE(demoAnswer("101004", {{"repId", "JY1"}}).value("code").toInt(), 0);
}

// Each dunning notice of the list opens its own notice: the amount the list
// offered, asked for on that day.
TEST(DemoAnswersTest, EachDunningNoticeIsTheNoticeOfTheList)
{
    // Only the first page of the costType 2 list is walked.
    const QJsonArray months =
        demoAnswer("102201", {{"psnId", "880001"}, {"costType", "2"}, {"currentPage", "1"}, {"lastDate", ""}})
            .value("data")
            .toObject()
            .value("result")
            .toObject()
            .value("monthList")
            .toArray();
    QSet<QString> notices;
    int listed = 0;
    for (const QJsonValue &month : months) {
        for (const QJsonValue &day : month.toObject().value("dayList").toArray()) {
            const QString costDay = day.toObject().value("day").toString();
            // As the notice screen asks.
            const QJsonObject notice =
                demoAnswer(
                    "102203",
                    {{"hosId", "1001"}, {"costDay", costDay}, {"idCard", "110101199003074519"}, {"patName", "张三"}})
                    .value("data")
                    .toObject();
            EXPECT_EQ(cents(notice.value("temporaryPay")), cents(day.toObject().value("cost")))
                << costDay.toStdString();
            // The notice's createDate must start with the listed day written with slashes:
            // YYYY-MM-DD becomes YYYY/MM/DD.
            EXPECT_TRUE(notice.value("createDate").toString().startsWith(QString(costDay).replace(u'-', u'/')))
                << costDay.toStdString();
            // Whole notices are serialized compactly, so the set counts distinct notices; fewer
            // than the days listed means that some days share one.
            notices.insert(QString::fromUtf8(QJsonDocument(notice).toJson(QJsonDocument::Compact)));
            ++listed;
        }
    }
    EXPECT_GE(listed, 2);
    EXPECT_EQ(notices.size(), listed) << "the list's notices are not one notice";
    EXPECT_NE(demoAnswer("102203", {{"costDay", "2026-12-11"}}).value("code").toInt(), 0)
        << "a day without a notice is not some other notice";
}

// Every day of the daily and the total sheets opens its own sheet: the
// listed amount, made of items that add up to it.
TEST(DemoAnswersTest, EachInpatientSheetIsTheDayOfTheListAndAddsUp)
{
    int sheets = 0;
    QSet<qint64> totals;
    // Both kinds are paged: each page sends the lastDate of the page before, for up to five pages,
    // stopping once totalPages is reached.
    for (const char *costType : {"1", "3"}) {
        QString lastDate;
        for (int page = 1; page <= 5; ++page) {
            const QJsonObject data = demoAnswer("102201", {{"psnId", "880001"},
                                                           {"costType", costType},
                                                           {"currentPage", QString::number(page)},
                                                           {"lastDate", lastDate}})
                                         .value("data")
                                         .toObject();
            for (const QJsonValue &month : data.value("result").toObject().value("monthList").toArray()) {
                for (const QJsonValue &day : month.toObject().value("dayList").toArray()) {
                    const QString costDay = day.toObject().value("day").toString();
                    const QJsonObject sheet = demoAnswer("102202", {{"costDay", costDay}, {"currentPage", "1"}})
                                                  .value("data")
                                                  .toObject()
                                                  .value("result")
                                                  .toObject();
                    // Each sheet is checked twice: its totalCost against the listed day's cost,
                    // then each category's items against that category's cost and all categories
                    // together against the listed cost, all in cents.
                    const qint64 listed = cents(day.toObject().value("cost"));
                    EXPECT_EQ(cents(sheet.value("totalCost")), listed) << costDay.toStdString();
                    qint64 sum = 0;
                    for (const QJsonValue &category : sheet.value("costList").toArray()) {
                        qint64 items = 0;
                        for (const QJsonValue &item : category.toObject().value("subCostList").toArray())
                            items += cents(item.toObject().value("valuationAmount"));
                        EXPECT_EQ(items, cents(category.toObject().value("categoryCost"))) << costDay.toStdString();
                        sum += items;
                    }
                    EXPECT_EQ(sum, listed) << costDay.toStdString();
                    totals.insert(listed);
                    ++sheets;
                }
            }
            lastDate = data.value("result").toObject().value("lastDate").toString();
            // totalPages comes as text, so it is read through toString().toInt(); a missing pager
            // gives 0 and stops the paging after the first page.
            if (data.value("pager").toObject().value("totalPages").toString().toInt() <= page)
                break;
        }
    }
    EXPECT_GE(sheets, 30);
    // At least 20 distinct totals among at least 30 sheets, so the days are not all answered by
    // one sheet.
    EXPECT_GE(totals.size(), 20) << "the sheets are not one sheet";
}

TEST(DemoAnswersTest, SessionsListTheirOwnNumbers)
{
    struct Case
    {
        const char *ampm;
        QString from;
        QString to;
    };
    // The ampm codes 1, 2 and 4 with their windows; start times are compared as text, which orders
    // them rightly because they are zero-padded HH:MM. The start is inclusive and the end
    // exclusive.
    const Case cases[] = {{"1", "07:00", "12:00"}, {"2", "13:00", "18:00"}, {"4", "18:00", "22:00"}};
    for (const Case &c : cases) {
        const QJsonArray numbers = demoAnswer("100708", {{"hosId", "1001"}, {"schId", "S1"}, {"ampm", c.ampm}})
                                       .value("data")
                                       .toObject()
                                       .value("dataList")
                                       .toArray();
        ASSERT_FALSE(numbers.isEmpty()) << c.ampm;
        // Slots without a start time are skipped, but the list itself must not be empty.
        for (const QJsonValue &slot : numbers) {
            const QString start = slot.toObject().value("startTime").toString();
            if (start.isEmpty())
                continue;
            EXPECT_GE(start, c.from) << c.ampm;
            EXPECT_LT(start, c.to) << c.ampm;
        }
    }
}

TEST(DemoAnswersTest, EachHospitalGoesByOneNameEverywhere)
{
    const QDir folder(SandboxSettings::defaultFixturesDir());
    QHash<QString, QSet<QString>> names;
    // Every JSON file of the fixtures folder is read, so a name given in any file counts.
    for (const QString &file : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile json(folder.filePath(file));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray text = json.readAll();
        EXPECT_FALSE(QString::fromUtf8(text).contains(QStringLiteral("沙盒"))) << file.toStdString();
        collectNames(QJsonDocument::fromJson(text).object(), &names);
    }
    // At least six hospital ids must be seen, so a walk that found nothing cannot pass; each id
    // must then have exactly one name across all its hosName and aliasName values.
    ASSERT_GE(names.size(), 6);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": "
                                        << QStringList(it.value().values()).join("/").toStdString();
}

// The triage page hands back departments the booking road knows: the
// region's by default, the first hospital's own when opened for it.
TEST(DemoAnswersTest, TriageDepartmentsExistOnTheBookingRoad)
{
    QFile page(QDir(SandboxSettings::defaultPagesDir()).filePath(QStringLiteral("triage.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    const auto departments = [](const QJsonObject &answer) {
        QHash<QString, QString> names;
        for (const QJsonValue &group : answer.value("data").toObject().value("dataList").toArray())
            for (const QJsonValue &dept : group.toObject().value("deptlist").toArray())
                names.insert(dept.toObject().value("deptId").toString(), dept.toObject().value("deptName").toString());
        return names;
    };
    // Department ids map to names, once for the region's list and once for hospital 1001's own
    // list.
    const QHash<QString, QString> region = departments(demoAnswer("100510", {}));
    const QHash<QString, QString> first = departments(demoAnswer("100505", {{"hosId", "1001"}}));
    // The attributes must come in this order, with single spaces: data-id, then data-h1001 if
    // present, then data-name. A link written otherwise is not matched and so is not checked,
    // which the counts at the end guard against.
    static const QRegularExpression link(
        QStringLiteral(R"re(data-id="(\d+)"(?: data-h1001="(\d+)")? data-name="([^"]+)")re"));
    int links = 0;
    int firstLinks = 0;
    // links is counted in the loop's step, so it counts every match, also those whose checks
    // failed.
    for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(3);
        EXPECT_EQ(region.value(match.captured(1)), name) << name.toStdString();
        // Each region department must also have doctors when searched by its id with every other
        // filter empty.
        const QJsonArray doctors = demoAnswer("100511", {{"gbDeptId", match.captured(1)},
                                                         {"docName", ""},
                                                         {"hosId", ""},
                                                         {"docTitle", ""},
                                                         {"hosLevel", ""},
                                                         {"page", "1"}})
                                       .value("data")
                                       .toObject()
                                       .value("docList")
                                       .toArray();
        EXPECT_FALSE(doctors.isEmpty()) << name.toStdString();
        // A link with data-h1001 names hospital 1001's own department id, which must carry the
        // same name as the region's department.
        if (match.capturedLength(2) > 0) {
            EXPECT_EQ(first.value(match.captured(2)), name) << name.toStdString();
            ++firstLinks;
        }
    }
    EXPECT_GE(links, 4);
    // At least four links, three of them for hospital 1001, so a page whose links no longer fit
    // the pattern fails.
    EXPECT_GE(firstLinks, 3);
}

// Each hospital a patient can choose in the region has its department queues.
TEST(DemoAnswersTest, EveryHospitalOfTheRegionHasDepartmentQueues)
{
    // Each hospital on the first page of the region list must have queues, and each queue must
    // name that hospital by id and by the same hosName.
    const QJsonArray hospitals =
        demoAnswer("300105", {{"page", "1"}}).value("data").toObject().value("hosList").toArray();
    ASSERT_GE(hospitals.size(), 6);
    for (const QJsonValue &hospital : hospitals) {
        const QString hosId = hospital.toObject().value("hosId").toString();
        const QJsonArray queues =
            demoAnswer("100802", {{"type", ""}, {"hosId", hosId}}).value("data").toObject().value("list").toArray();
        EXPECT_FALSE(queues.isEmpty()) << hosId.toStdString();
        for (const QJsonValue &queue : queues) {
            EXPECT_EQ(queue.toObject().value("hosId").toString(), hosId);
            EXPECT_EQ(queue.toObject().value("hosName").toString(), hospital.toObject().value("hosName").toString());
        }
    }
}

// The card a record or a charge was made with is one of the patient's cards
// at that record's hospital, under the name the card list gives its type.
TEST(DemoAnswersTest, RecordsAndChargesCarryThePatientsOwnCards)
{
    // One card is kept per hospital, the last listed, so a hospital with two cards is checked
    // against its last card only.
    QHash<QString, QString> cardTypeOf; // number -> type name
    QHash<QString, QString> cardAt;     // hospital -> number
    for (const QJsonValue &card :
         demoAnswer("100207", {{"psnId", "880001"}}).value("data").toObject().value("cardList").toArray()) {
        cardTypeOf.insert(card.toObject().value("cardNumber").toString(),
                          card.toObject().value("cardTypeName").toString());
        cardAt.insert(card.toObject().value("hosId").toString(), card.toObject().value("cardNumber").toString());
    }
    ASSERT_GE(cardTypeOf.size(), 2);

    int records = 0;
    for (const QJsonValue &value :
         demoAnswer("100901", {{"psnId", "880001"}}).value("data").toObject().value("list").toArray()) {
        const QJsonObject record = value.toObject();
        const QString orderId = record.value("orderId").toString();
        EXPECT_EQ(record.value("medicalCard").toString(), cardAt.value(record.value("hosId").toString()))
            << orderId.toStdString();
        const QJsonObject order = demoAnswer("100903", {{"orderId", orderId}}).value("data").toObject();
        // Orders whose detail does not answer with the same orderId are skipped, not failed; the
        // count of at least five matched records below keeps this from passing on none.
        if (order.value("orderId").toString() != orderId)
            continue;
        EXPECT_EQ(order.value("medicalCard").toString(), record.value("medicalCard").toString())
            << orderId.toStdString();
        EXPECT_EQ(order.value("medicalCardType").toString(), cardTypeOf.value(order.value("medicalCard").toString()))
            << orderId.toStdString();
        ++records;
    }
    EXPECT_GE(records, 5);

    // The settlement charges (S…) and the by-date ones (D…).
    int charges = 0;
    // Charges are asked for by fixed ids, and each must carry a card number from the patient's
    // card list together with that card's type name.
    for (const char *platOrderId : {"S202612100001", "S202612100002", "S202612090003", "S202612020005", "S202612010004",
                                    "D202612110001", "D202612110002", "D202612110003", "D202612050004"}) {
        const QJsonObject charge = demoAnswer("102102", {{"platOrderId", platOrderId}}).value("data").toObject();
        const QString number = charge.value("cardNumber").toString();
        EXPECT_TRUE(cardTypeOf.contains(number)) << platOrderId << ": " << number.toStdString();
        EXPECT_EQ(charge.value("cardTypeName").toString(), cardTypeOf.value(number)) << platOrderId;
        ++charges;
    }
    EXPECT_EQ(charges, 9);
}

// The visits open to check-in today are the records of today: the same
// hospital, department, doctor and half-day, and the certificate's code is
// the order's.
TEST(DemoAnswersTest, TheVisitsOfTheDayAreTheRecordsOfTheDay)
{
    const QJsonArray records =
        demoAnswer("100901", {{"psnId", "880001"}}).value("data").toObject().value("list").toArray();
    const QJsonArray visits =
        demoAnswer("101301", {{"psnId", "880001"}}).value("data").toObject().value("list").toArray();
    ASSERT_GE(visits.size(), 2);
    for (const QJsonValue &value : visits) {
        const QJsonObject visit = value.toObject();
        QJsonObject match;
        // The last record matching all five fields is taken; values are compared as JSON values,
        // so a number and a text with the same digits do not match.
        for (const QJsonValue &record : records) {
            const QJsonObject r = record.toObject();
            if (r.value("appointmentDate") == visit.value("visitDate") && r.value("hosId") == visit.value("hosId")
                && r.value("deptName") == visit.value("deptName") && r.value("docName") == visit.value("docName")
                && r.value("ampm") == visit.value("ampm"))
                match = r;
        }
        // ASSERT stops the test here, since without a match the order below would be asked for
        // with an empty orderId.
        ASSERT_FALSE(match.isEmpty()) << visit.value("deptName").toString().toStdString() << " "
                                      << visit.value("docName").toString().toStdString();
        // The visit's QR value, fee and category must be those of the order that the matched
        // record names.
        const QJsonObject order = demoAnswer("100903", {{"orderId", match.value("orderId")}}).value("data").toObject();
        EXPECT_EQ(visit.value("qrValue"), order.value("qrValue"));
        EXPECT_EQ(visit.value("fee"), order.value("fee"));
        EXPECT_EQ(visit.value("categorName"), order.value("categorName"));
    }
}

// A doctor of any hospital of the region can be booked: the hospital has a
// booking notice, a schedule's tap leads on (a time-sharing type the booking
// knows) and the confirmation submits (a card rule it knows), by its own
// parameter rows or the table's default ones.
TEST(DemoAnswersTest, EveryHospitalOfTheRegionCanBeBooked)
{
    // The parameter rows of the whole table, read once and then searched for each hospital and
    // code.
    const QJsonArray rows = demoAnswer("10010701", {}).value("data").toObject().value("list").toArray();
    // A row of the hospital's own is returned at once; otherwise the last row with an empty hosId
    // is used, and otherwise the result is an empty text, which fails the checks below.
    const auto parameter = [&rows](const QString &hosId, const char *code) {
        QString fallback;
        for (const QJsonValue &row : rows) {
            const QJsonObject r = row.toObject();
            if (r.value("paramCode").toString() != QLatin1String(code))
                continue;
            if (r.value("hosId").toString() == hosId)
                return r.value("paramValue").toString();
            if (r.value("hosId").toString().isEmpty())
                fallback = r.value("paramValue").toString();
        }
        return fallback;
    };
    const QJsonArray hospitals =
        demoAnswer("300105", {{"page", "1"}}).value("data").toObject().value("hosList").toArray();
    ASSERT_GE(hospitals.size(), 6);
    for (const QJsonValue &hospital : hospitals) {
        const QString hosId = hospital.toObject().value("hosId").toString();
        EXPECT_FALSE(demoAnswer("100501", {{"hosId", hosId}})
                         .value("data")
                         .toObject()
                         .value("orderProtocl")
                         .toString()
                         .isEmpty())
            << hosId.toStdString();
        // After the fallback, both parameters must be one of the texts 1, 2 or 3.
        EXPECT_TRUE(QStringList({"1", "2", "3"}).contains(parameter(hosId, "HOS_GH_TIME_SHARING_TYPE")))
            << hosId.toStdString();
        EXPECT_TRUE(QStringList({"1", "2", "3"}).contains(parameter(hosId, "HOS_MUST_CARD"))) << hosId.toStdString();
    }
}

// The words left for the doctor are those of the order asked for: the demo's
// own order has them, any other order (a new booking) none yet.
TEST(DemoAnswersTest, WordsForTheDoctorBelongToTheirOrder)
{
    struct Case
    {
        const char *numId;
        qsizetype words;
    };
    const Case cases[] = {{"GH202612130002", 2}, {"GH202612150001", 0}, {"GH202612139001", 0}};
    for (const Case &c : cases) {
        const QJsonObject answer = demoAnswer("101702", {{"psnId", "880001"}, {"numId", c.numId}, {"hosId", "1001"}});
        // toInt(-1) makes a missing code read as -1, so only an explicit 0 passes.
        EXPECT_EQ(answer.value("code").toInt(-1), 0) << c.numId;
        EXPECT_EQ(answer.value("data").toObject().value("list").toArray().size(), c.words) << c.numId;
    }
}

// Every hospital a patient can book in can take the patient's card.
TEST(DemoAnswersTest, EveryHospitalOfTheRegionTakesCards)
{
    QHash<QString, QString> cardHospitals; // hosId -> name
    // Keyed by each card type's own hosId and named by the enclosing hospital entry's hosName; a
    // region hospital without a card type gets an empty name and fails unless its own name is
    // empty.
    for (const QJsonValue &hospital :
         demoAnswer("10020701", {}).value("data").toObject().value("hosCardList").toArray())
        for (const QJsonValue &type : hospital.toObject().value("cardList").toArray())
            cardHospitals.insert(type.toObject().value("hosId").toString(),
                                 hospital.toObject().value("hosName").toString());
    const QJsonArray hospitals =
        demoAnswer("300105", {{"page", "1"}}).value("data").toObject().value("hosList").toArray();
    ASSERT_GE(hospitals.size(), 6);
    for (const QJsonValue &hospital : hospitals) {
        const QString hosId = hospital.toObject().value("hosId").toString();
        EXPECT_EQ(cardHospitals.value(hosId), hospital.toObject().value("hosName").toString()) << hosId.toStdString();
    }
}

// Departments go by Chinese names wherever the demo lists them.
TEST(DemoAnswersTest, DepartmentNamesAreChinese)
{
    const QDir folder(SandboxSettings::defaultFixturesDir());
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    int names = 0;
    // A std::function, since the lambda calls itself; it walks arrays and every member of every
    // object, and checks only deptName keys that hold strings.
    std::function<void(const QJsonValue &, const QString &)> check = [&](const QJsonValue &value, const QString &file) {
        if (value.isArray()) {
            for (const QJsonValue &entry : value.toArray())
                check(entry, file);
            return;
        }
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (it.key() == QLatin1String("deptName") && it.value().isString()) {
                EXPECT_FALSE(it.value().toString().contains(latin))
                    << file.toStdString() << ": " << it.value().toString().toStdString();
                ++names;
            }
            check(it.value(), file);
        }
    };
    for (const QString &file : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile json(folder.filePath(file));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly)) << file.toStdString();
        check(QJsonDocument::fromJson(json.readAll()).object(), file);
    }
    // At least 50 names must be seen, so the test cannot pass by finding none.
    EXPECT_GE(names, 50);
}

// A doctor of a department's list either can be booked or is booked up.
TEST(DemoAnswersTest, EachDoctorOfADepartmentCanBeBookedOrIsFull)
{
    int rows = 0;
    for (const char *hosId : {"1001", "1002"}) {
        for (const QJsonValue &group :
             demoAnswer("100505", {{"hosId", hosId}}).value("data").toObject().value("dataList").toArray()) {
            for (const QJsonValue &dept : group.toObject().value("deptlist").toArray()) {
                const QString deptId = dept.toObject().value("deptId").toString();
                for (const char *funcode : {"100701", "100703", "100705", "100716"}) {
                    // Every department of both hospitals is asked under all four funcodes, and
                    // every schedule row must pair state 0 with one name and state 1 with the
                    // other; any other state or pairing fails.
                    const QJsonArray groups = demoAnswer(funcode, {{"hosId", hosId}, {"deptId", deptId}})
                                                  .value("data")
                                                  .toObject()
                                                  .value("dataList")
                                                  .toArray();
                    for (const QJsonValue &category : groups) {
                        for (const QJsonValue &row : category.toObject().value("schemeList").toArray()) {
                            const QString state = row.toObject().value("schState").toString();
                            const QString name = row.toObject().value("schStateName").toString();
                            EXPECT_TRUE((state == "0" && name == QStringLiteral("预约"))
                                        || (state == "1" && name == QStringLiteral("约满")))
                                << funcode << " " << deptId.toStdString() << " "
                                << row.toObject().value("docName").toString().toStdString() << ": "
                                << state.toStdString() << " " << name.toStdString();
                            ++rows;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(rows, 100);
}

// A blood test lists what is measured in blood, not the urine's or the stool's items.
TEST(DemoAnswersTest, BloodTestsListBloodItemsOnly)
{
    static const QRegularExpression otherSpecimen(QStringLiteral("隐血|尿|粪|便"));
    int items = 0;
    for (const char *repId : {"JY2026121001", "JY2026121002", "JY2026121003", "JY00000004"}) {
        const QJsonObject detail = demoAnswer("101004", {{"repId", repId}}).value("data").toObject();
        const QString specimen = detail.value("specimen").toString();
        // Only details whose specimen contains the blood character are checked; the rest are
        // skipped.
        if (!specimen.contains(QStringLiteral("血")))
            continue;
        for (const QJsonValue &report : detail.value("list").toArray()) {
            for (const QJsonValue &item : report.toObject().value("list").toArray()) {
                const QString name = item.toObject().value("itemName").toString();
                EXPECT_FALSE(name.contains(otherSpecimen))
                    << repId << " " << report.toObject().value("repName").toString().toStdString() << ": "
                    << name.toStdString();
                ++items;
            }
        }
    }
    // At least ten items must be checked, so skipping every detail cannot pass.
    EXPECT_GE(items, 10);
}
