/*
 * Tests the schedule-side rules: ScheduleRules' derived texts, button looks and next step after a
 * schedule tap; SlotList's number ordering, request arguments and header; DoctorInfoRules'
 * favourite states, texts and request arguments; and how HospitalParameters reads its table.
 * Schedules are decoded through JsonModelMapper where absent keys matter and built by hand
 * otherwise. The tap test feeds each parameter table, registration type and sign-in state to
 * afterScheduleTap and compares the resulting step.
 */
#include "platform/json/JsonModelMapper.h"
#include "registration/models/DoctorInfoRules.h"
#include "registration/models/ScheduleRules.h"
#include "registration/models/SlotList.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// A mapping failure records a non-fatal failure and yields a default SingleSch. Text that is not
// an object parses to an empty object here instead of failing.
SingleSch scheduleFrom(const char *json)
{
    const auto decoded = JsonModelMapper::fromJson<SingleSch>(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(decoded.has_value()) << json;
    return decoded.value_or(SingleSch{});
}

} // namespace

TEST(ScheduleRulesTest, DerivedTextsOfASchedule)
{
    TestEnvironment env;
    struct Case
    {
        const char *json;
        const char *dateLine, *docName, *deptName, *categorName;
    };
    // dateLine accepts slashed and eight-digit dates alike, writes them with dashes, and appends
    // the weekday and the half-day label, so ampm 7 leaves only a trailing space. A missing
    // docName gives the default doctor text and a missing deptName gives the fallback argument,
    // while an empty one stays empty. categorName follows the records' categor rule.
    const Case cases[] = {
        {R"({"schDate":"2016/05/12","ampm":"1","docName":"王建国","deptName":"内科","categor":"1"})",
         "2016-05-12 周四 上午", "王建国", "内科", "普通门诊"},
        {R"({"schDate":"20160515","ampm":"5","categor":"2","categorName":""})", "2016-05-15 周日 昼夜", "普通医生",
         "儿科", ""},
        {R"({"schDate":"20160514","ampm":"7"})", "2016-05-14 周六 ", "普通医生", "儿科", "专家门诊"},
        {R"({"schDate":"2016/05/10","ampm":"4","docName":"","deptName":"","categorName":"特需门诊"})",
         "2016-05-10 周二 晚上", "", "", "特需门诊"},
    };
    for (const Case &c : cases) {
        const SingleSch sch = scheduleFrom(c.json);
        EXPECT_EQ(ScheduleRules::dateLine(sch), QString::fromUtf8(c.dateLine)) << c.json;
        EXPECT_EQ(ScheduleRules::docName(sch), QString::fromUtf8(c.docName)) << c.json;
        EXPECT_EQ(ScheduleRules::deptName(sch, QStringLiteral("儿科")), QString::fromUtf8(c.deptName)) << c.json;
        EXPECT_EQ(ScheduleRules::categorName(sch), QString::fromUtf8(c.categorName)) << c.json;
    }
    // A schedule with no schDate gives a null QString, not an empty one.
    EXPECT_TRUE(ScheduleRules::schDate(SingleSch{}).isNull());
}

TEST(ScheduleRulesTest, ButtonLooksAndFunctionCodes)
{
    // Only trimmed integer states 0 to 3 choose a look; empty, non-numeric or unmapped states
    // leave the button unchanged.
    EXPECT_EQ(ScheduleRules::buttonLook(QStringLiteral("0")), ScheduleRules::ButtonLook::Open);
    EXPECT_EQ(ScheduleRules::buttonLook(QStringLiteral(" 0 ")), ScheduleRules::ButtonLook::Open);
    // A schedule without a state is not opened for booking as if it were 0.
    for (const QString &none : {QString(), QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("0a")})
        EXPECT_EQ(ScheduleRules::buttonLook(none), ScheduleRules::ButtonLook::Unchanged) << none.toStdString();
    EXPECT_EQ(ScheduleRules::buttonLook(QStringLiteral("1")), ScheduleRules::ButtonLook::Full);
    EXPECT_EQ(ScheduleRules::buttonLook(QStringLiteral("2")), ScheduleRules::ButtonLook::Waiting);
    EXPECT_EQ(ScheduleRules::buttonLook(QStringLiteral("3")), ScheduleRules::ButtonLook::Hidden);
    EXPECT_EQ(ScheduleRules::buttonLook(QStringLiteral("9")), ScheduleRules::ButtonLook::Unchanged);
    // A null state gives a null code, while an empty state gives a fixed code, so the two are told
    // apart.
    EXPECT_EQ(ScheduleRules::scheduleFuncode(QString(), 0), QString());
    EXPECT_EQ(ScheduleRules::scheduleFuncode(QStringLiteral(""), 0), QStringLiteral("100707"));
    // Neither a shorter text nor one with a leading character counts as the ordinary clinic name.
    EXPECT_TRUE(ScheduleRules::isOrdinaryClinicName(QStringLiteral("普通")));
    EXPECT_FALSE(ScheduleRules::isOrdinaryClinicName(QStringLiteral("普")));
    EXPECT_FALSE(ScheduleRules::isOrdinaryClinicName(QStringLiteral("王普通")));
}

TEST(ScheduleRulesTest, NumbersSortByValueAndKeepEveryKey)
{
    // numId mixes number strings, a non-number and the JSON number 1. Numeric order puts 2.5
    // between 2 and 10, whereas text order would put 10 before 2. The non-numeric x sorts first,
    // and 1 comes back as the text "1".
    const QJsonArray answer{QJsonObject{{"numId", "10"}}, QJsonObject{{"numId", "2.5"}}, QJsonObject{{"numId", "2"}},
                            QJsonObject{{"numId", "x"}, {"timeDesc", "加号"}}, QJsonObject{{"numId", 1}}};
    const QList<ScheduleSlot> sorted = SlotList::from(QJsonObject{{"dataList", answer}})->byNumber();
    QStringList order;
    for (const ScheduleSlot &entry : sorted)
        order << entry.numId;
    EXPECT_EQ(order, (QStringList{"x", "1", "2", "2.5", "10"}));
    // The first entry keeps its timeDesc, so sorting moves whole entries.
    EXPECT_EQ(sorted.first().timeDesc, QStringLiteral("加号"));
}

TEST(ScheduleRulesTest, FavouriteStatesAndDoctorTexts)
{
    // A null state and "1" give Add, "0" and "" give Remove, and any other value is Unchanged, so
    // null and empty differ here.
    EXPECT_EQ(DoctorInfoRules::favouriteState(QString()), DoctorInfoRules::Favourite::Add);
    EXPECT_EQ(DoctorInfoRules::favouriteState(QStringLiteral("1")), DoctorInfoRules::Favourite::Add);
    EXPECT_EQ(DoctorInfoRules::favouriteState(QStringLiteral("0")), DoctorInfoRules::Favourite::Remove);
    EXPECT_EQ(DoctorInfoRules::favouriteState(QStringLiteral("")), DoctorInfoRules::Favourite::Remove);
    EXPECT_EQ(DoctorInfoRules::favouriteState(QStringLiteral("2")), DoctorInfoRules::Favourite::Unchanged);
    DocInfoModel doctor;
    doctor.docTitle = QStringLiteral("主任医师");
    doctor.docSex = QStringLiteral("不详");
    // With docTitleName unset the title comes from docTitle, and a docSex of 不详 reads as empty.
    EXPECT_EQ(DoctorInfoRules::docTitleName(doctor), QStringLiteral("主任医师"));
    EXPECT_EQ(DoctorInfoRules::docSex(doctor), QStringLiteral(""));
    doctor.docTitleName = QStringLiteral("教授");
    doctor.docSex = QStringLiteral("女");
    // Once docTitleName is set it wins over docTitle.
    EXPECT_EQ(DoctorInfoRules::docTitleName(doctor), QStringLiteral("教授"));
    EXPECT_EQ(DoctorInfoRules::docSex(doctor), QStringLiteral("女"));
    EXPECT_EQ(DoctorInfoRules::goodAtText(QStringLiteral("")), QStringLiteral("擅长：暂无"));
    EXPECT_EQ(DoctorInfoRules::goodAtText(QStringLiteral("冠心病")), QStringLiteral("擅长：冠心病"));
}

TEST(ScheduleRulesTest, AfterAScheduleTapByTheHospitalsParameters)
{
    using Next = ScheduleRules::Next;
    // Builds a parameter table from Latin-1 code and value pairs.
    const auto hospital = [](std::initializer_list<std::pair<const char *, const char *>> rows) {
        QHash<QString, QString> texts;
        for (const auto &[code, value] : rows)
            texts.insert(QString::fromLatin1(code), QString::fromLatin1(value));
        return HospitalParameters(texts);
    };
    struct Case
    {
        HospitalParameters parameters;
        int ghRegType;
        bool signedIn;
        Next next;
    };
    // Without sign-in the next step is SignIn. An empty table goes to Confirm, but a table lacking
    // HOS_GH_TIME_SHARING_TYPE does nothing. Under sharing 2 or 3, a DAY_PARTING switch set to 1
    // sends its own type straight to Confirm: TODAY_REG for type 2, APPIONTMENT for 4, N_REGISTER
    // for 1 and REAL_TIME_REG for 3. Otherwise sharing 2 opens the number grid and sharing 3 with
    // type 4 the time list. Row 6 shows TODAY_REG leaves type 1 alone.
    const Case cases[] = {
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "3"}}), 1, false, Next::SignIn},
        {HospitalParameters(), 1, true, Next::Confirm},
        {hospital({{"OTHER", "1"}}), 1, true, Next::Nothing},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "1"}}), 2, true, Next::Confirm},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "2"}}), 2, true, Next::NumberGrid},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"DAY_PARTING_TODAY_REG", "1"}}), 2, true, Next::Confirm},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "2"}, {"DAY_PARTING_TODAY_REG", "1"}}), 1, true, Next::NumberGrid},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "3"}}), 4, true, Next::TimeList},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "3"}, {"DAY_PARTING_APPIONTMENT", "1"}}), 4, true, Next::Confirm},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "3"}, {"DAY_PARTING_N_REGISTER", "1"}}), 1, true, Next::Confirm},
        {hospital({{"HOS_GH_TIME_SHARING_TYPE", "3"}, {"DAY_PARTING_REAL_TIME_REG", "1"}}), 3, true, Next::Confirm},
    };
    // The row index in the failure message points to the failing case.
    int row = 0;
    for (const Case &c : cases) {
        EXPECT_EQ(ScheduleRules::afterScheduleTap(c.parameters, c.ghRegType, c.signedIn), c.next) << "row " << row;
        ++row;
    }
}

TEST(ScheduleRulesTest, HospitalParametersReadAsConfigureAnswers)
{
    // A default HospitalParameters has no table: text gives an empty non-null string and
    // tableNumber gives no value.
    const HospitalParameters none;
    EXPECT_FALSE(none.hasTable());
    EXPECT_EQ(none.text(QStringLiteral("IF_COLLECT")), QStringLiteral(""));
    EXPECT_FALSE(none.text(QStringLiteral("IF_COLLECT")).isNull());
    EXPECT_FALSE(none.tableNumber(QStringLiteral("IF_COLLECT")).has_value());

    // number reads the leading digits after trimming, so " 12x" gives 12.
    const HospitalParameters some(
        {{QStringLiteral("IF_COLLECT"), QStringLiteral(" 12x")}, {QStringLiteral("EMPTY"), QString()}});
    EXPECT_TRUE(some.hasTable());
    EXPECT_EQ(some.number(QStringLiteral("IF_COLLECT")), 12);
    EXPECT_EQ(some.tableNumber(QStringLiteral("IF_COLLECT")), 12);
    // With a table present, a missing key reads 0 instead of no value.
    EXPECT_EQ(some.tableNumber(QStringLiteral("MISSING")), 0);
    // A key stored with a null value keeps the null in text and reads 0 as a number.
    EXPECT_TRUE(some.text(QStringLiteral("EMPTY")).isNull());
    EXPECT_EQ(some.number(QStringLiteral("EMPTY")), 0);
}

TEST(ScheduleRulesTest, DoctorRulesTakeTheHospitalAndPersonGiven)
{
    // IF_COLLECT 1 turns favourites off, and the intro address exists only when DOC_INTRO_URL is
    // set.
    const HospitalParameters parameters({{QStringLiteral("IF_COLLECT"), QStringLiteral("1")},
                                         {QStringLiteral("DOC_INTRO_URL"), QStringLiteral("https://example.org/doc")}});
    EXPECT_TRUE(DoctorInfoRules::favouritesOff(parameters));
    EXPECT_FALSE(DoctorInfoRules::favouritesOff(HospitalParameters()));
    // sysCode, docId and hosId are appended as query items in that order, with the space in D 2
    // percent-encoded as %20.
    EXPECT_EQ(
        DoctorInfoRules::introAddress(parameters, QStringLiteral("S1"), QStringLiteral("D 2"), QStringLiteral("12")),
        QUrl(QStringLiteral("https://example.org/doc?sysCode=S1&docId=D%202&hosId=12")));
    EXPECT_TRUE(DoctorInfoRules::introAddress(HospitalParameters(), QStringLiteral("S1"), QStringLiteral("D2"),
                                              QStringLiteral("12"))
                    .isEmpty());
    // A null hosId or psnId is sent as an empty string, and listArgs always adds collectType 2.
    EXPECT_EQ(DoctorInfoRules::infoArgs(QString(), QStringLiteral("D2"), QStringLiteral("880001")),
              (QJsonObject{{"hosId", ""}, {"docId", "D2"}, {"psnId", "880001"}}));
    EXPECT_EQ(DoctorInfoRules::listArgs(QString()), (QJsonObject{{"psnId", ""}, {"collectType", "2"}}));

    SingleSch sch;
    sch.docId = QStringLiteral("D2");
    sch.schDate = QStringLiteral("2016/05/12");
    // requestArgs carries the given hosId, and carries appImei even when hosId is null.
    EXPECT_EQ(SlotList::requestArgs(sch, QStringLiteral("12"), QStringLiteral("IMEI")).value("hosId"),
              QJsonValue("12"));
    EXPECT_EQ(SlotList::requestArgs(sch, QString(), QStringLiteral("IMEI")).value("appImei"), QJsonValue("IMEI"));
    int start = 0;
    // Without a docName the header joins the department and the default doctor text with " - ".
    // start receives 5, the length of "儿科 - ", which is where the doctor part begins.
    EXPECT_EQ(SlotList::header(sch, QStringLiteral("儿科"), &start), QStringLiteral("儿科 - 普通医生"));
    EXPECT_EQ(start, 5);
}
