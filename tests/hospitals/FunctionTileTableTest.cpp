/*
 * Tests FunctionTileTable, which turns a tap on a hospital function tile into an Action for one of
 * three screens: the single-hospital home, more services or the region home. Each check builds a
 * table from a screen and the chosen hospital's parameters. It then calls dispatch with the tile,
 * a Tap holding the person, the hospital and those parameters, and a predicate that says whether a
 * screen class is built. The cases fix the outcome for closed tiles, tile types, missing entries,
 * unbuilt screens and sign-in. The other tests cover table sizes and statistics labels, property
 * checks against the screen registry, the demo fixtures' tiles and the two-step medication notice.
 */
#include "accounts/AccountScreens.h"
#include "hospitals/models/FunctionTileTable.h"
#include "hospitals/models/HospitalChoice.h"
#include "hospitals/models/HospitalFunction.h"
#include "hospitals/HospitalScreens.h"
#include "platform/ui/ScreenRegistry.h"
#include "sandbox-service/FixtureStore.h"
#include "sandbox-service/SandboxSettings.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using Screen = FunctionTileTable::Screen;
using Kind = FunctionTileTable::Action::Kind;
// Short aliases keep each row of the case tables on one line.
constexpr Screen S = Screen::SingleHospitalHome;
constexpr Screen M = Screen::MoreServices;
constexpr Screen R = Screen::RegionHome;

// The chosen hospital's parameters; a null value is a parameter the table lacks.
QHash<QString, QString> parameters(const char *clinicMode, const char *ifMediShow, const char *ifHosShow)
{
    // Each parameter is added only when given, so a dispatch that reads a missing code sees it as
    // absent, not as empty.
    QHash<QString, QString> out;
    const auto add = [&out](const char *code, const char *value) {
        if (value)
            out.insert(QLatin1String(code), QLatin1String(value));
    };
    add("CLINIC_MODE", clinicMode);
    add("IF_MEDI_SHOW", ifMediShow);
    add("IF_HOS_SHOW", ifHosShow);
    return out;
}

// A tap by a signed-in person or by nobody.
FunctionTileTable::Tap tap(bool signedIn, const QHash<QString, QString> &parameters = {})
{
    // Signed out means an empty person id. The hospital id is always "1001", and the medication
    // test expects it back as hosId alongside psnId "P1001".
    return {signedIn ? QStringLiteral("P1001") : QString(), QStringLiteral("1001"), parameters};
}

// One tap scenario and its expected Action. Rows are brace-initialised by position, so the
// trailing defaulted fields can only be set by also spelling out every field before them.
struct Case
{
    Screen screen;
    const char *code;
    const char *type; // functionType
    const char *openFlag;
    bool signedIn;
    Kind kind;
    // Only read when kind is Open or MedicationNoticeCheck.
    const char *className; // expected target ("" for none)
    QVariantMap properties;
    // Expected Action::setsTitle; when true the Action's title must equal the tile's
    // functionTitle.
    bool setsTitle = true;
    const char *clinicMode = nullptr;
    const char *ifMediShow = nullptr;
    const char *ifHosShow = nullptr;
    // The dispatch predicate reports false for this class only. Left null, every named class
    // counts as built.
    const char *unbuilt = nullptr; // a class that is not built
    const char *url = "";
    // A filler tile is left without a functionName.
    bool filler = false;
};

const char *name(Screen screen)
{
    // Used only to label failure messages.
    return screen == S ? "single" : screen == M ? "more" : "region";
}

} // namespace

TEST(FunctionTileTableTest, TapDispatch)
{
    TestEnvironment env;
    // Targets that take no properties are expected to get an empty map.
    const QVariantMap none;
    // Rows are grouped by the rule they test, and several rows share a code to show where the
    // screens disagree. For example, IOSXT026 signed in on the single home opens the expenses
    // screen when IF_HOS_SHOW is "1" and the information screen when it is absent. IOSXT005 with
    // CLINIC_MODE "1" opens the settlement list for IF_MEDI_SHOW "1" or "3" and diagnosis
    // settlement for "0" or absent. With CLINIC_MODE "2" the region home alone goes to diagnosis
    // settlement with singleHosOrArea 1.
    const Case cases[] = {
        // Plain entries, and what each screen names.
        {S, "IOSXT001", "1", "0", false, Kind::Open, "RegistrationNoteViewController", none},
        {R, "IOSXT001", "1", "0", false, Kind::Open, "ChooseHospitalViewController", none},
        {R, "IOSXT009", "1", "0", false, Kind::Open, "AreaChooseDepartmentViewController", none},
        {S, "IOSXT009", "1", "0", false, Kind::Open, "PrefessionalDepartmentViewController", none},
        {R, "IOSXT024", "1", "0", true, Kind::Open, "MyRegistrationViewController", none},
        {M, "IOSXT024", "1", "0", true, Kind::Open, "SingleHosMyRegistrationViewController", none},
        // Region passes the hospital choice with its own title.
        {R,
         "IOSXT003",
         "1",
         "0",
         false,
         Kind::Open,
         "ChooseHospitalViewController",
         {{"fromTag", QVariant::fromValue(HospitalChoice::FromTag::HospitalGuide)}},
         false},
        {R,
         "IOSXT015",
         "1",
         "0",
         true,
         Kind::Open,
         "ChooseHospitalViewController",
         {{"fromTag", QVariant::fromValue(HospitalChoice::FromTag::FollowUp)}},
         false},
        {S, "IOSXT015", "1", "0", true, Kind::Open, "FollowCenterViewController", none},
        // News with its code.
        {R, "IOSXT004", "1", "0", false, Kind::Open, "HospitalNewsViewController", {{"fuctionCode", "IOSXT004"}}},
        {S, "IOSXT004", "1", "0", false, Kind::Open, "HospitalNewsViewController", none},
        {M, "IOSXT025", "1", "0", false, Kind::Open, "HospitalNewsViewController", {{"fuctionCode", "IOSXT025"}}},
        {S, "IOSXT018", "1", "0", false, Kind::Open, "HospitalNewsViewController", none},
        {M, "IOSXT018", "1", "0", false, Kind::NoData, "", none},
        // Report form: the region shows the hospital row.
        {R, "IOSXT014", "1", "0", true, Kind::Open, "NewInputViewController", {{"singleHosOrArea", 1}}},
        {S, "IOSXT014", "1", "0", true, Kind::Open, "NewInputViewController", none},
        // Entries that name no screen, and codes without an entry.
        {S, "IOSXT006", "1", "0", false, Kind::NoData, "", none},
        {R, "IOSXT006", "1", "0", false, Kind::NoData, "", none},
        {R, "IOSXT016", "1", "0", false, Kind::NoData, "", none},
        {R, "IOSXT021", "1", "0", false, Kind::NoData, "", none},
        {S, "IOSXT099", "1", "0", false, Kind::NoData, "", none},
        // Sign-in sets.
        {S, "IOSXT013", "1", "0", false, Kind::SignIn, "", none},
        {R, "IOSXT013", "1", "0", false, Kind::SignIn, "", none},
        {R, "IOSXT027", "1", "0", false, Kind::SignIn, "", none},
        {R, "IOSXT027", "1", "0", true, Kind::Open, "MedicationReminderListViewController", none},
        {S, "IOSXT027", "1", "0", true, Kind::MedicationNoticeCheck, "MedicationReminderListViewController", none},
        {S, "IOSXT030", "1", "0", false, Kind::Open, "PhysicalExaminationReportListViewController", none},
        {M, "IOSXT030", "1", "0", false, Kind::SignIn, "", none},
        {S, "IOSXT026", "1", "0", false, Kind::SignIn, "", none},
        {R, "IOSXT026", "1", "0", false, Kind::NoData, "", none},
        {R, "IOSXT002", "1", "0", false, Kind::Open, "TriageViewController", none},
        // Inpatient expenses, decided when the table is built.
        {S, "IOSXT026", "1", "0", true, Kind::Open, "HospitalizationExpensesViewController", none, true, nullptr,
         nullptr, "1"},
        {M, "IOSXT026", "1", "0", true, Kind::Open, "HospitalizationInformationViewController", none, true, nullptr,
         nullptr, "0"},
        {S, "IOSXT026", "1", "0", true, Kind::Open, "HospitalizationInformationViewController", none},
        // Outpatient payment by CLINIC_MODE and IF_MEDI_SHOW.
        {S, "IOSXT005", "1", "0", true, Kind::Open, "InterDiagnosisPaymentViewController", none, true, "2"},
        {M, "IOSXT005", "1", "0", true, Kind::Open, "InterDiagnosisPaymentViewController", none, true, "2"},
        {R,
         "IOSXT005",
         "1",
         "0",
         true,
         Kind::Open,
         "DiagnosisSettlementViewController",
         {{"singleHosOrArea", 1}},
         true,
         "2"},
        {S, "IOSXT005", "1", "0", true, Kind::Open, "SettlementListViewController", none, true, "1", "1"},
        {R, "IOSXT005", "1", "0", true, Kind::Open, "SettlementListViewController", none, true, "1", "3"},
        {M, "IOSXT005", "1", "0", true, Kind::Open, "DiagnosisSettlementViewController", none, true, "1", "0"},
        {R, "IOSXT005", "1", "0", true, Kind::Open, "DiagnosisSettlementViewController", none, true, "1"},
        {S, "IOSXT005", "1", "0", true, Kind::Open, "DiagnosisSettlementViewController", none, true, "0"},
        {M, "IOSXT005", "1", "0", true, Kind::Open, "InterDiagnosisPaymentViewController", none, true, "3"},
        {R, "IOSXT005", "1", "0", false, Kind::SignIn, "", none, true, "2"},
        // Closed tiles say "暂无数据" before anything else, sign-in included.
        {R, "IOSXT013", "1", "1", false, Kind::NoData, "", none},
        {S, "IOSXT013", "1", "2", false, Kind::NoData, "", none},
        {S, "IOSXT001", "2", "1", false, Kind::NoData, "", none, true, nullptr, nullptr, nullptr, nullptr,
         "https://example.org/"},
        // Web tiles: no entry needed, no sign-in, web addresses only.
        {R,
         "IOSXT099",
         "2",
         "0",
         false,
         Kind::Open,
         "HomeWebViewController",
         {{"strWebAdd", "https://example.org/a"}},
         true,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "https://example.org/a"},
        {M,
         "IOSXT013",
         "2",
         "0",
         false,
         Kind::Open,
         "HomeWebViewController",
         {{"strWebAdd", "http://example.org/"}},
         true,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "http://example.org/"},
        {R, "IOSXT099", "2", "0", false, Kind::Nothing, "", none, true, nullptr, nullptr, nullptr, nullptr,
         "javascript:alert(1)"},
        {R, "IOSXT099", "2", "0", false, Kind::Nothing, "", none, true, nullptr, nullptr, nullptr, nullptr,
         "file:///etc/passwd"},
        {R, "IOSXT099", "2", "0", false, Kind::NoData, "", none, true, nullptr, nullptr, nullptr,
         "HomeWebViewController", "https://example.org/"},
        // Other types do nothing.
        {R, "IOSXT001", "3", "0", false, Kind::Nothing, "", none},
        {S, "IOSXT001", "", "0", false, Kind::Nothing, "", none},
        // Screens not built yet: "暂无数据", and no sign-in asked for them.
        {R, "IOSXT013", "1", "0", false, Kind::NoData, "", none, true, nullptr, nullptr, nullptr,
         "SingleHosMyRegistrationViewController"},
        {S, "IOSXT005", "1", "0", true, Kind::NoData, "", none, true, "1", "1", nullptr,
         "SettlementListViewController"},
        // A page filler of the region grid does nothing at all.
        {R, "IOSXT001", "1", "0", false, Kind::Nothing, "", none, true, nullptr, nullptr, nullptr, nullptr, "", true},
    };

    // Each case gets a fresh table, because the table reads the hospital parameters when it is
    // built and not at tap time.
    for (const Case &c : cases) {
        // The same hash goes to the table and to the Tap, so whichever of the two dispatch reads
        // gives the same values.
        const QHash<QString, QString> hospital = parameters(c.clinicMode, c.ifMediShow, c.ifHosShow);
        const FunctionTileTable table(c.screen, hospital);
        SingleHospitalFunc tile;
        tile.functionCode = QLatin1String(c.code);
        // A tile without a functionName is what the region grid treats as a page filler, as the
        // last case expects.
        if (!c.filler)
            tile.functionName = QStringLiteral("名称");
        tile.functionTitle = QStringLiteral("标题");
        tile.functionType = QLatin1String(c.type);
        tile.openFlag = QLatin1String(c.openFlag);
        tile.url = QLatin1String(c.url);
        const QString unbuilt = c.unbuilt ? QLatin1String(c.unbuilt) : QString();
        // Only the class named by unbuilt fails the build check; comparing with a null QString
        // lets every named class through.
        const FunctionTileTable::Action action = table.dispatch(
            tile, tap(c.signedIn, hospital), [&](const QString &className) { return className != unbuilt; });

        // Describes the case in every failure message, since many rows share a code and differ
        // only in screen, sign-in, mode or url.
        const std::string what = std::string(name(c.screen)) + " " + c.code + " type " + c.type + " open " + c.openFlag
                                 + (c.signedIn ? " signed in" : " signed out") + " mode "
                                 + (c.clinicMode ? c.clinicMode : "-") + " url " + c.url;
        // Compared as ints so that a mismatch prints two readable numbers.
        EXPECT_EQ(int(action.kind), int(c.kind)) << what;
        // Only these two kinds carry a target class, properties and a title; for the others only
        // the kind is checked.
        if (c.kind == Kind::Open || c.kind == Kind::MedicationNoticeCheck) {
            EXPECT_EQ(action.className, QLatin1String(c.className)) << what;
            EXPECT_EQ(action.properties, c.properties) << what;
            EXPECT_EQ(action.setsTitle, c.setsTitle) << what;
            // Entries that keep their own title, such as the region's hospital choice, are not
            // checked for the tile title.
            if (c.setsTitle) {
                EXPECT_EQ(action.title, QStringLiteral("标题")) << what;
            }
        }
    }
}

TEST(FunctionTileTableTest, TableSizesAndStatisticsLabels)
{
    TestEnvironment env;
    // Entry counts per screen: the region table has 19 entries and the other two have 30 each.
    EXPECT_EQ(FunctionTileTable(R, {}).size(), 19);
    EXPECT_EQ(FunctionTileTable(M, {}).size(), 30);
    EXPECT_EQ(FunctionTileTable(S, {}).size(), 30);

    struct Case
    {
        Screen screen;
        const char *code;
        const char *openFlag;
        const char *label;
    };
    // The label depends on the screen and the code, not on openFlag. More services records none
    // for IOSXT001, and region news records none either.
    const Case cases[] = {
        {R, "IOSXT001", "0", "手机挂号到挂号须知页面(event)"},
        {S, "IOSXT002", "0", "智能导诊到挂号须知页面(event)"},
        {R, "IOSXT009", "0", "科室医生到挂号须知页面(event)"},
        {S, "IOSXT001", "1", "手机挂号到挂号须知页面(event)"}, // recorded even when closed
        {M, "IOSXT001", "0", ""},                              // not in more services
        {R, "IOSXT004", "0", ""},
    };
    for (const Case &c : cases) {
        SingleHospitalFunc tile;
        tile.functionCode = QLatin1String(c.code);
        tile.functionName = QStringLiteral("名称");
        tile.functionType = QStringLiteral("1");
        tile.openFlag = QLatin1String(c.openFlag);
        // A table built with no hospital parameters is enough here, because the label does not
        // depend on them.
        const auto action =
            FunctionTileTable(c.screen, {}).dispatch(tile, tap(true), [](const QString &) { return true; });
        EXPECT_EQ(action.statisticsLabel, QString::fromUtf8(c.label)) << name(c.screen) << " " << c.code;
    }
}

// Every entry of every tile table, under every parameter that changes its
// target: a built screen class must declare each property the tap sets.
TEST(FunctionTileTableTest, EveryEntryOpensWithPropertiesItsClassDeclares)
{
    TestEnvironment env;
    // Both sets of screens must be registered before registry lookups can find their classes.
    AccountScreens::registerAll();
    HospitalScreens::registerAll();
    const ScreenRegistry &registry = ScreenRegistry::shared();
    int checked = 0;
    // Three screens, three CLINIC_MODE values and two flags make 18 tables. Each flag value is
    // used for both IF_MEDI_SHOW and IF_HOS_SHOW, so both inpatient and both outpatient targets
    // are reached.
    for (const Screen screen : {S, M, R}) {
        for (const char *clinicMode : {"0", "1", "2"}) {
            for (const char *flag : {"0", "1"}) {
                // The flag sets both IF_MEDI_SHOW and IF_HOS_SHOW.
                const QHash<QString, QString> hospital = parameters(clinicMode, flag, flag);
                const FunctionTileTable table(screen, hospital);
                for (const QString &code : table.codes()) {
                    SingleHospitalFunc tile;
                    tile.functionCode = code;
                    tile.functionName = QStringLiteral("名称");
                    tile.functionTitle = QStringLiteral("标题");
                    tile.functionType = QStringLiteral("1");
                    tile.openFlag = QStringLiteral("0");
                    // Every class counts as built here, so the target class reached is the one
                    // each entry names.
                    const auto action = table.dispatch(tile, tap(true, hospital), [](const QString &) { return true; });
                    // NoData, SignIn, Nothing and the medication check carry no screen to open, so
                    // only Open actions are checked.
                    if (action.kind != Kind::Open)
                        continue;
                    EXPECT_TRUE(action.className.endsWith(QLatin1String("ViewController")))
                        << name(screen) << ' ' << code.toStdString();
                    if (!registry.contains(action.className))
                        continue; // a screen not built yet opens nothing
                    QString error;
                    // The registry reports whether the class declares each property set by the
                    // tap; any mismatch is written to error for the message.
                    EXPECT_TRUE(registry.accepts(action.className, action.properties, &error))
                        << name(screen) << ' ' << code.toStdString() << ": " << error.toStdString();
                    ++checked;
                }
            }
        }
    }
    // Guards against a loop that passes only because no built screen was ever reached.
    EXPECT_GT(checked, 0) << "the built screens are among the entries";
}

// The demo's homes offer the tiles their own table opens, not the other
// build's: no tile of theirs answers "暂无数据" or nothing.
TEST(FunctionTileTableTest, TheDemoHomesOfferOnlyTilesTheyOpen)
{
    TestEnvironment env;
    FixtureStore store(SandboxSettings::defaultFixturesDir());
    // Page and image addresses in the fixtures are built from these bases.
    store.setPagesBase(QStringLiteral("http://127.0.0.1:1/pages"));
    store.setImagesBase(QStringLiteral("http://127.0.0.1:1/images"));
    // The region home asks with an empty hosId and the single-hospital home asks for hospital
    // 1001.
    for (const auto &[screen, hosId] : {std::pair{R, ""}, std::pair{S, "1001"}}) {
        QJsonObject answer;
        // Stops this test at once if the fixture for request 300106 is missing.
        ASSERT_EQ(store.answer(QStringLiteral("300106"), {{"hosId", hosId}, {"mode", "1"}}, 0, &answer),
                  FixtureStore::Lookup::Found);
        const QList<SingleHospitalFunc> tiles =
            HospitalFunction::from(answer.value("data")).value_or(HospitalFunction()).list;
        EXPECT_GE(tiles.size(), 9) << name(screen);
        // An empty parameter hash is used, as in the sizes test.
        const FunctionTileTable table(screen, {});
        for (const SingleHospitalFunc &tile : tiles) {
            // Signed in and with every class built, so NoData or Nothing here can only come from
            // the table itself.
            const Kind kind = table.dispatch(tile, tap(true), [](const QString &) { return true; }).kind;
            EXPECT_NE(kind, Kind::NoData) << name(screen) << ' ' << tile.functionCode.toStdString();
            EXPECT_NE(kind, Kind::Nothing) << name(screen) << ' ' << tile.functionCode.toStdString();
        }
    }
}

// The single-hospital screens' medication tile asks for the notice of the
// hospital and the person of the tap; the notice opens only when the
// hospital asks for consent, otherwise the tile's own screen.
TEST(FunctionTileTableTest, TheMedicationNoticeCheckAsksForTheTapsHospitalAndPerson)
{
    SingleHospitalFunc tile;
    tile.functionCode = QStringLiteral("IOSXT027");
    tile.functionName = QStringLiteral("名称");
    tile.functionTitle = QStringLiteral("用药提醒");
    tile.functionType = QStringLiteral("1");
    tile.openFlag = QStringLiteral("0");
    const FunctionTileTable::Action check =
        FunctionTileTable(M, {}).dispatch(tile, tap(true), [](const QString &) { return true; });
    ASSERT_EQ(check.kind, Kind::MedicationNoticeCheck);
    // The request names the tap's hospital and person; typeFlag is always "2" for this check.
    EXPECT_EQ(FunctionTileTable::medicationNoticeArgs(check),
              (QJsonObject{{"hosId", "1001"}, {"typeFlag", "2"}, {"psnId", "P1001"}}));

    struct Case
    {
        const char *ifSign;
        const char *className;
        QVariantMap properties;
        bool setsTitle;
    };
    // When the notice is shown, the notice text, its mimeType and ifSign are passed on as
    // properties.
    const QVariantMap notice{{"content", "<p>须知</p>"}, {"mimeType", "1"}, {"ifSign", "1"}};
    // Only ifSign "1" opens the notice. "0", empty and "2" all fall through to the reminder list,
    // which takes no properties and sets the tile's title.
    const Case cases[] = {
        {"1", "MedicationReminderNoticeViewController", notice, false},
        {"0", "MedicationReminderListViewController", {}, true},
        {"", "MedicationReminderListViewController", {}, true},
        {"2", "MedicationReminderListViewController", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ifSign);
        const HospitalText text{QStringLiteral("<p>须知</p>"), QStringLiteral("1"), QLatin1String(c.ifSign)};
        // Builds the follow-up Action from the check and the fetched notice.
        const FunctionTileTable::Action open = FunctionTileTable::afterMedicationNotice(check, text);
        EXPECT_EQ(open.kind, Kind::Open);
        EXPECT_EQ(open.className, QLatin1String(c.className));
        EXPECT_EQ(open.properties, c.properties);
        EXPECT_EQ(open.setsTitle, c.setsTitle);
    }
}
