/*
 * Drives ConsultationRegistViewController through a ScreenHarness with scripted HTTP answers and a
 * FakeLocationSource the screen owns. Each test saves a psnId, and sometimes a per-hospital
 * radius, into user defaults, opens the screen over home, then delivers or fails a position. It
 * then checks which funcodes were sent, the grouped rows, the alerts and any
 * CertificateViewController pushed on top. The order matters: only the notice (10040401) goes out
 * on opening, the visit list (101301) waits for a position, and a check-in (101302) is tapped on a
 * listed row and followed by a fresh list.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/web/WebView.h"
#include "registration/CertificateViewController.h"
#include "registration/CheckInRules.h"
#include "registration/ConsultationRegistTableViewCell.h"
#include "registration/ConsultationRegistViewController.h"
#include "support/FakeLocationSource.h"
#include "support/FakeWebPage.h"

#include <QLabel>

using namespace RegistrationTest;

namespace {

// The fixed device position every test delivers; after listing, the screen's coordinate() is
// expected to equal it.
const GeoCoordinate kDevice(30.2741, 120.1551);

// Builds one visit with a fixed department, doctor, date and hospital point a little off kDevice.
// qrValue is computed before the extras, so visit("V2", …) carries "QR-V2" unless the extras
// replace it.
QJsonObject visit(const char *visitId, const char *hosId, const char *hosName, const char *flag, QJsonObject extra = {})
{
    QJsonObject v{{"visitId", visitId},
                  {"hosId", hosId},
                  {"hosName", hosName},
                  {"deptName", "心血管内科"},
                  {"docName", "王建国"},
                  {"visitDate", "20261212"},
                  {"ampm", "1"},
                  {"reportFlag", flag},
                  {"hosGisLat", "30.2750"},
                  {"hosGisLng", "120.1560"},
                  {"qrValue", QStringLiteral("QR-") + visitId}};
    // QJsonObject::insert replaces an existing key, so extras override the defaults: {"deptName",
    // "呼吸内科"} replaces 心血管内科, and JSON numbers can replace the string ids.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

QJsonObject visits(const QJsonArray &list)
{
    // The 101301 answer nests the visits under "list".
    return {{"list", list}};
}

// Stores a one-row parameter table under "HosConfigure" that gives the hospital's check-in radius
// as the string paramValue; tests that skip it run with no radius parameter at all.
void setRadius(const char *hosId, const char *radius)
{
    QJsonArray table{
        QJsonObject{{"hosId", hosId}, {"paramCode", "OUTPATIENT_REPORT_DISTANCE"}, {"paramValue", radius}}};
    UserDefaultsUtils::saveValue(table, QStringLiteral("HosConfigure"));
}

// screen and location are raw pointers; location points into the source whose unique_ptr open()
// hands to the screen.
struct Opened
{
    ConsultationRegistViewController *screen;
    FakeLocationSource *location;
};

// The psnId is saved before the screen opens so that it finds a signed-in person. The raw location
// pointer is taken before the move so the test can still drive the fake, and the flush lets the
// notice request go out.
Opened open(ScreenHarness &h)
{
    UserDefaultsUtils::saveValue(QStringLiteral("880001"), QStringLiteral("psnId"));
    auto source = std::make_unique<FakeLocationSource>();
    FakeLocationSource *location = source.get();
    auto *screen = new ConsultationRegistViewController;
    screen->setLocationSource(std::move(source));
    openOverHome(h, screen);
    h.flush();
    return {screen, location};
}

// Located, listed, and the visit at (0, 0) checked in with the button.
void locateAndList(ScreenHarness &h, const Opened &o)
{
    // Waiting for 101301 and then flushing means the scripted list answer has filled the table
    // before any tap.
    o.location->deliver(kDevice);
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("101301")));
    h.flush();
}

void tapButton(TableView *table, int section, int row)
{
    // btnRegistRect is given a rect at the origin with the row's size, so its centre is shifted by
    // the row's top-left into table coordinates.
    const QRect rect = table->rowRect(section, row);
    tapAt(table,
          rect.topLeft() + ConsultationRegistTableViewCell::btnRegistRect(QRect(QPoint(), rect.size())).center());
}

QString flagAt(TableView *table, int section, int row)
{
    // Reads the report flag the model keeps per row: "1" is a visit still to check in and "0" one
    // already checked in, which the check-in tests see change from "1" to "0".
    return table->model()->indexOf(section, row).data(ConsultationRegistTableViewCell::ReportFlagRole).toString();
}

QString appAlert(const QString &message)
{
    // Alerts are recorded as the app's display name, "|", then the message.
    return BundleInfo::displayName() + QStringLiteral("|") + message;
}

} // namespace

TEST(ConsultationRegistViewControllerTest, LocatesOnceThenListsTheVisitsByHospitalWithTheNoticeBelow)
{
    FakeWebPages pages;
    ScreenHarness h;
    h.http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "<p>请在就诊当日报到</p>"}});
    // V1 and V3 share hospital 1001, so they are expected in one section in list order, with V2 in
    // a second section after them.
    h.http.answerData(QStringLiteral("101301"),
                      visits({visit("V1", "1001", "甲医院", "1"), visit("V2", "1002", "乙医院", "0"),
                              visit("V3", "1001", "甲医院", "1", {{"deptName", "呼吸内科"}})}));
    Opened o = open(h);
    EXPECT_EQ(o.screen->title(), QStringLiteral("门诊报到"));
    // One start on opening, and the next lines check that the first fix stops the source.
    EXPECT_EQ(o.location->starts, 1);
    EXPECT_EQ(h.http.funcodes(), QStringList{"10040401"}); // no list before a position
    EXPECT_EQ(h.http.last(QStringLiteral("10040401")).args(),
              (QJsonObject{{"hosId", ""}, {"typeFlag", "5"}, {"psnId", "880001"}, {"sysCode", "5830264"}}));

    o.location->deliver(kDevice);
    EXPECT_FALSE(o.location->isRunning());
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("101301")));
    // The screen counts as busy from the list request until its answer is flushed.
    EXPECT_TRUE(ScreenHarness::busy(o.screen));
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(o.screen));
    o.location->deliver(kDevice); // the source was stopped: one list only
    h.flush();
    EXPECT_EQ(h.http.count(QStringLiteral("101301")), 1);
    EXPECT_EQ(h.http.last(QStringLiteral("101301")).args(),
              (QJsonObject{{"hosId", ""}, {"psnId", "880001"}, {"mapType", "1"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(o.screen->coordinate(), kDevice);
    // rows() marks section headers with "# "; the department is shown per visit row.
    EXPECT_EQ(ScreenHarness::rows(o.screen->tableView()),
              (QStringList{"# 甲医院", "心血管内科", "呼吸内科", "# 乙医院", "心血管内科"}));
    // Section 1, row 0 is V2, the only visit listed with flag "0".
    EXPECT_EQ(flagAt(o.screen->tableView(), 1, 0), QStringLiteral("0"));

    // The notice is shown text: no scripts of its own; its height is read from the page.
    FakeWebPage *page = FakeWebPages::of(o.screen->noticeView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->htmlLoads(), QStringList{"<p>请在就诊当日报到</p>"});
    EXPECT_FALSE(page->settings().javaScriptEnabled);
    EXPECT_FALSE(page->settings().remoteContentAllowed);
    EXPECT_TRUE(page->settings().webImagesAllowed) << "the notice's own pictures show";
    EXPECT_TRUE(page->settings().scriptFunctions.isEmpty());
    // Only the scrollHeight query gets an answer (240); any other script gets an invalid QVariant.
    page->scriptResult = [](const QString &script) {
        return script == QStringLiteral("document.body.scrollHeight") ? QVariant(240) : QVariant();
    };
    // The view takes its height from the page only once the load finishes and the flush has run.
    page->finishLoad();
    h.flush();
    EXPECT_EQ(o.screen->noticeView()->height(), 240);
}

TEST(ConsultationRegistViewControllerTest, WithoutASignedInUserSignInIsAskedOnceThroughTheGate)
{
    // Runs once with the sign-in screen available and once with it switched off, each on a fresh
    // harness.
    for (const bool buildHasSignIn : {true, false}) {
        SCOPED_TRACE(buildHasSignIn ? "sign-in in the build" : "no sign-in in the build");
        ScreenHarness h;
        auto source = std::make_unique<FakeLocationSource>();
        FakeLocationSource *location = source.get();
        auto *screen = new ConsultationRegistViewController;
        screen->setLocationSource(std::move(source));
        if (!buildHasSignIn)
            ScreenHarness::switchOff(QStringLiteral("NewLoginViewController"));
        NavigationController *stack = openOverHome(h, screen);
        h.flush();
        if (buildHasSignIn) {
            ASSERT_TRUE(h.presentedRoot());
            EXPECT_EQ(h.presentedRoot()->objectName(), QStringLiteral("NewLoginViewController"));
            // Closed without signing in: the screen shows again and does not ask again.
            stack->dismissViewControllerAnimated(false);
            h.flush();
        } else {
            // With no sign-in available, the screen only shows the toast.
            EXPECT_EQ(h.toasts(), QStringList{QStringLiteral("暂无数据")});
        }
        EXPECT_FALSE(h.presentedRoot());
        // No person means the position is never used, and the source is not left running.
        EXPECT_FALSE(location->isRunning());
        EXPECT_FALSE(h.http.funcodes().contains(QStringLiteral("101301"))) << "no visits without a person";
    }
}

TEST(ConsultationRegistViewControllerTest, ChecksInOnlyWithinTheRadius)
{
    struct Case
    {
        const char *radius;             // nullptr: no parameter
        std::optional<double> distance; // nullopt: measured between the real points
        QJsonObject point;
        bool sent;
    };
    // An empty latitude and an unparseable longitude.
    const QJsonObject noPoint{{"hosGisLat", ""}, {"hosGisLng", "x"}};
    // Read each row as radius, distance and whether 101302 goes out: a distance equal to the
    // radius still passes, and without a radius only a distance of 0 passes (0.1 is refused).
    const Case cases[] = {
        {"500", 499.9, {}, true},  {"500", 500.0, {}, true},              // the edge passes
        {"500", 500.1, {}, false}, {nullptr, 0.0, {}, true},              // no radius: only distance 0
        {nullptr, 0.1, {}, false}, {"500", std::nullopt, noPoint, false}, // no hospital point: it lies at 0, 0
        {"500", -1.0, {}, false},                                         // no distance at all
    };
    for (const Case &c : cases) {
        ScreenHarness h;
        // Cases with a nullptr radius save no parameter.
        if (c.radius)
            setRadius("1001", c.radius);
        h.http.answerData(QStringLiteral("101301"), visits({visit("V1", "1001", "甲医院", "1", c.point)}));
        h.http.answerData(QStringLiteral("101302"), QJsonObject{{"resultMessage", "报到成功"}});
        Opened o = open(h);
        // The fake reports this distance instead of measuring; nullopt lets it measure between
        // kDevice and the hospital point.
        o.location->distance = c.distance;
        locateAndList(h, o);
        tapButton(o.screen->tableView(), 0, 0);
        h.flush();
        // A trace label such as "500 at 500.1", or "- at 0" without a radius; a measured distance
        // prints as -9.
        const QString label = QString::fromUtf8(c.radius ? c.radius : "-") + QStringLiteral(" at ")
                              + QString::number(c.distance.value_or(-9));
        // Exactly one check-in request inside the radius and none outside it.
        EXPECT_EQ(h.http.count(QStringLiteral("101302")), c.sent ? 1 : 0) << label.toStdString();
        if (c.sent) {
            EXPECT_EQ(h.http.last(QStringLiteral("101302")).args(), (QJsonObject{{"visitId", "V1"},
                                                                                 {"psnId", "880001"},
                                                                                 {"hosId", "1001"},
                                                                                 {"visitDate", "20261212"},
                                                                                 {"ampm", "1"},
                                                                                 {"sysCode", "5830264"}}));
        } else {
            // A refused tap raises only the too-far alert and sends nothing.
            EXPECT_EQ(ScreenHarness::alerts(), QStringList{appAlert(CheckInRules::tooFarMessage())})
                << label.toStdString();
        }
        // alerts() is read without a harness, so each case closes its alerts before the next case
        // starts.
        ScreenHarness::closeAlerts();
    }
}

TEST(ConsultationRegistViewControllerTest, CheckInShowsItsMessageAndTheCertificateOfThatVisit)
{
    ScreenHarness h;
    // The visits are 12 m from the device, inside this 500 m radius.
    setRadius("1001", "500");
    // After the check-in the service lists the visits in another order.
    h.http.answerData(
        QStringLiteral("101301"),
        visits({visit("V1", "1001", "甲医院", "1"), visit("V2", "1001", "甲医院", "1", {{"deptName", "呼吸内科"}})}));
    // A second 101301 answer answers the list that follows the check-in: V2 now comes first with
    // flag "0".
    h.http.answerData(QStringLiteral("101301"), visits({visit("V2", "1001", "甲医院", "0", {{"deptName", "呼吸内科"}}),
                                                        visit("V1", "1001", "甲医院", "1")}));
    h.http.answerData(QStringLiteral("101302"), QJsonObject{{"resultMessage", "报到成功，请到二楼候诊"}});
    Opened o = open(h);
    o.location->distance = 12.0;
    locateAndList(h, o);
    // Row 1 is V2 in the first list order.
    tapButton(o.screen->tableView(), 0, 1); // V2
    ASSERT_TRUE(h.waitForRequest(QStringLiteral("101302")));
    // The screen stays busy while the check-in is in flight.
    EXPECT_TRUE(ScreenHarness::busy(o.screen));
    h.flush();
    QStringList sent = h.http.funcodes();
    sent.removeAll(QStringLiteral("10040401")); // the notices of both screens
    // List, check-in, then list again, in that order.
    EXPECT_EQ(sent, (QStringList{"101301", "101302", "101301"}));
    auto *certificate = h.top<CertificateViewController>();
    ASSERT_NE(certificate, nullptr);
    // The certificate belongs to the tapped visit and carries that visit's qrValue.
    EXPECT_EQ(certificate->model().visitId, QStringLiteral("V2"));
    EXPECT_EQ(certificate->model().qrValue, QStringLiteral("QR-V2"));

    h.stack()->popViewControllerAnimated(false);
    h.flush();
    EXPECT_FALSE(ScreenHarness::busy(o.screen));
    // The message stays with V2, now in the first row.
    const SectionedListModel *model = o.screen->tableView()->model();
    // The result message follows the visit id, not the row, so it is expected on row 0 after the
    // reorder and not on V1 in row 1.
    EXPECT_EQ(model->indexOf(0, 0).data(ConsultationRegistTableViewCell::ResultMessageRole).toString(),
              QStringLiteral("报到成功，请到二楼候诊"));
    EXPECT_TRUE(model->indexOf(0, 1).data(ConsultationRegistTableViewCell::ResultMessageRole).toString().isEmpty());
    // A row with a message is drawn taller than baseHeight; a row without one keeps baseHeight.
    EXPECT_GT(o.screen->tableView()->rowRect(0, 0).height(), ConsultationRegistTableViewCell::baseHeight);
    EXPECT_EQ(o.screen->tableView()->rowRect(0, 1).height(), ConsultationRegistTableViewCell::baseHeight);
    EXPECT_EQ(flagAt(o.screen->tableView(), 0, 0), QStringLiteral("0"));
    EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
}

// Ids, dates and codes some service versions send as JSON numbers are checked
// in and shown with every digit.
TEST(ConsultationRegistViewControllerTest, NumbersSentAsJsonNumbersTravelWhole)
{
    ScreenHarness h;
    setRadius("1001", "500");
    // 20261212000000789 and 110101199003074519 are above 2^53, the largest range in which a double
    // holds every integer, so they are stored as qint64 and must come back with every digit.
    const QJsonObject numbers{{"visitId", qint64(20261212000000789)},
                              {"hosId", 1001},
                              {"visitDate", 20261212},
                              {"ampm", 1},
                              {"qrValue", qint64(110101199003074519)}};
    // The empty id strings are replaced by the numeric extras.
    h.http.answerData(QStringLiteral("101301"), visits({visit("", "", "甲医院", "1", numbers)}));
    h.http.answerData(QStringLiteral("101302"), QJsonObject{{"resultMessage", "报到成功"}});
    h.http.answerData(QStringLiteral("101301"), visits({visit("", "", "甲医院", "0", numbers)}));
    Opened o = open(h);
    o.location->distance = 12.0;
    locateAndList(h, o);
    tapButton(o.screen->tableView(), 0, 0);
    h.flush();
    // Each numeric field is sent as its decimal string.
    EXPECT_EQ(h.http.last(QStringLiteral("101302")).args(), (QJsonObject{{"visitId", "20261212000000789"},
                                                                         {"psnId", "880001"},
                                                                         {"hosId", "1001"},
                                                                         {"visitDate", "20261212"},
                                                                         {"ampm", "1"},
                                                                         {"sysCode", "5830264"}}));
    auto *certificate = h.top<CertificateViewController>();
    ASSERT_NE(certificate, nullptr);
    EXPECT_EQ(certificate->model().qrValue, QStringLiteral("110101199003074519"));
}

TEST(ConsultationRegistViewControllerTest, FailuresTellTheServiceMessageAndKeepTheRows)
{
    // Three places the chain can fail: the check-in, the list after it, or the first list.
    enum class Failing { CheckIn, ListAfterCheckIn, List };
    for (Failing failing : {Failing::CheckIn, Failing::ListAfterCheckIn, Failing::List}) {
        ScreenHarness h;
        setRadius("1001", "500");
        // answer() gives the whole envelope, so code 1 with messageOut makes a refusal.
        const QJsonObject refusal{{"code", 1}, {"messageOut", "报到失败"}};
        if (failing == Failing::List) {
            h.http.answer(QStringLiteral("101301"), refusal);
        } else {
            h.http.answerData(QStringLiteral("101301"), visits({visit("V1", "1001", "甲医院", "1")}));
            // The first 101301 answer succeeds and this second one refuses the list that follows
            // the check-in.
            if (failing == Failing::ListAfterCheckIn)
                h.http.answer(QStringLiteral("101301"), refusal);
        }
        if (failing == Failing::CheckIn)
            h.http.answer(QStringLiteral("101302"), refusal);
        else
            h.http.answerData(QStringLiteral("101302"), QJsonObject{{"resultMessage", "报到成功"}});
        Opened o = open(h);
        o.location->distance = 1.0;
        locateAndList(h, o);
        // A refused first list leaves no row to tap.
        if (failing != Failing::List) {
            tapButton(o.screen->tableView(), 0, 0);
            h.flush();
        }
        EXPECT_FALSE(ScreenHarness::busy(o.screen));
        // No certificate in any case, even after a successful check-in whose refresh failed.
        EXPECT_EQ(h.top<CertificateViewController>(), nullptr);
        switch (failing) {
        case Failing::CheckIn:
            EXPECT_EQ(ScreenHarness::alerts(), QStringList{appAlert("报到失败")});
            // A refused check-in leaves the flag at "1".
            EXPECT_EQ(flagAt(o.screen->tableView(), 0, 0), QStringLiteral("1"));
            break;
        case Failing::ListAfterCheckIn:
            // Checked in all the same: the row says so, quietly.
            EXPECT_TRUE(ScreenHarness::alerts().isEmpty());
            // The flag turns "0" even though the refreshed list never arrived.
            EXPECT_EQ(flagAt(o.screen->tableView(), 0, 0), QStringLiteral("0"));
            EXPECT_EQ(o.screen->resultMessage("V1"), QStringLiteral("报到成功"));
            break;
        case Failing::List:
            EXPECT_EQ(ScreenHarness::alerts(), QStringList{appAlert("报到失败")});
            // A refused first list shows the service's message and no rows.
            EXPECT_TRUE(ScreenHarness::rows(o.screen->tableView()).isEmpty());
            break;
        }
        ScreenHarness::closeAlerts();
    }
}

TEST(ConsultationRegistViewControllerTest, NoPositionTellsTheUserAndSendsNothing)
{
    // First with the position refused, then with the wait running out.
    for (int timedOut = 0; timedOut < 2; ++timedOut) {
        ScreenHarness h;
        h.http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", ""}});
        Opened o = open(h);
        if (timedOut)
            Clock::advanceMSecs(16000);
        else
            o.location->fail(LocationSource::Failure::Refused);
        h.flush();
        EXPECT_EQ(ScreenHarness::alerts(), QStringList{appAlert(CheckInRules::locationFailedMessage())});
        // Only the notice has gone out; there is no list without a position.
        EXPECT_EQ(h.http.funcodes(), QStringList{"10040401"});
        // A late position changes nothing.
        o.location->deliver(kDevice);
        h.flush();
        EXPECT_EQ(h.http.funcodes(), QStringList{"10040401"});
        ScreenHarness::closeAlerts();
    }
}

TEST(ConsultationRegistViewControllerTest, CheckedInVisitsOpenTheirCertificate)
{
    ScreenHarness h;
    setRadius("1001", "500");
    // Flags "1", "0" and "" in rows 0, 1 and 2.
    h.http.answerData(QStringLiteral("101301"),
                      visits({visit("V1", "1001", "甲医院", "1"), visit("V2", "1001", "甲医院", "0"),
                              visit("V3", "1001", "甲医院", "")}));
    Opened o = open(h);
    o.location->distance = 1.0;
    locateAndList(h, o);
    // A live row and its neighbours' dead buttons: nothing opens, nothing is sent.
    ScreenHarness::tapRow(o.screen->tableView(), 0, 0);
    tapButton(o.screen->tableView(), 0, 1);
    h.flush();
    EXPECT_EQ(h.topScreen(), o.screen);
    EXPECT_EQ(h.http.count(QStringLiteral("101302")), 0);
    // A checked-in row (and a flag that is no number) opens the certificate.
    for (int row : {1, 2}) {
        // A point 20 px in from the row's corner is taken to hit the row body, not its button.
        tapAt(o.screen->tableView(), o.screen->tableView()->rowRect(0, row).topLeft() + QPoint(20, 20));
        h.flush();
        auto *certificate = h.top<CertificateViewController>();
        ASSERT_NE(certificate, nullptr) << row;
        EXPECT_EQ(certificate->model().visitId, row == 1 ? QStringLiteral("V2") : QStringLiteral("V3"));
        // Popping back so the next row is tapped on the list screen.
        h.stack()->popViewControllerAnimated(false);
        h.flush();
    }
}
