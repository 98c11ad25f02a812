/*
 * Checks how KQConfigure reads parameter codes from the HosConfigure table kept in user defaults.
 * A parameterised suite stores a table and an optional chosen hospital id, asks for IF_COLLECT
 * through one of two overloads, and checks that configure() and the parameters() map agree. The
 * condition-list test loads request 100108 through the fake HTTP client, then makes a load fail
 * and checks that the old lists stay. The last test stores a non-row value and answer objects,
 * then reads the table back.
 */
#include "ServiceTestFixture.h"

#include "core/ConditionLists.h"
#include "core/KQConfigure.h"
#include "core/UserDefaultsUtils.h"
#include "service/KQConditions.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// One lookup: what is stored before it, which overload is called, and what IF_COLLECT must come
// back as. An expected "" means an empty but non-null value, which is distinct from nullptr.
struct LookupCase
{
    const char *name;
    const char *table;    // JSON rows of HosConfigure, or "" for no table
    const char *chosen;   // selectHosId, nullptr for none
    const char *byHosId;  // nullptr: configure(code); else configure(code, id)
    const char *expected; // nullptr: no value at all
};

class KQConfigureLookup : public ::testing::TestWithParam<LookupCase>
{
protected:
    TestEnvironment env;
};

} // namespace

TEST_P(KQConfigureLookup, FallsBackAsTheRowsSay)
{
    const LookupCase &c = GetParam();
    // An empty table text stores nothing, so missingTable differs from emptyTable, which stores an
    // empty array.
    if (*c.table)
        UserDefaultsUtils::saveValue(QJsonDocument::fromJson(c.table).array(), QStringLiteral("HosConfigure"));
    if (c.chosen)
        UserDefaultsUtils::saveValue(QString::fromLatin1(c.chosen), QStringLiteral("selectHosId"));
    const QString code = QStringLiteral("IF_COLLECT");
    const QString value =
        c.byHosId ? KQConfigure::configure(code, QString::fromLatin1(c.byHosId)) : KQConfigure::configure(code);
    // The value a rule takes holds the same answer for the code.
    const QHash<QString, QString> parameters =
        c.byHosId ? KQConfigure::parameters(QString::fromLatin1(c.byHosId)) : KQConfigure::parameters();
    // Absent codes default to "", so this compares text only. QString counts null and empty as
    // equal here, which is why the next line checks nullness on its own.
    EXPECT_EQ(parameters.value(code, QStringLiteral("")), value);
    EXPECT_EQ(parameters.value(code, QStringLiteral("")).isNull(), value.isNull());
    // For otherHospitalOnly (one row for hospital 7, chosen 12) the value must be "" yet not null,
    // while rowWithoutValue must give a null value.
    if (c.expected) {
        EXPECT_FALSE(value.isNull());
        EXPECT_EQ(value, QString::fromLatin1(c.expected));
    } else {
        EXPECT_TRUE(value.isNull()) << "a row without a value gives no value";
    }
}

// The id argument is pasted in unquoted, so a quoted literal makes hosId a JSON string and a bare
// 12 makes it a JSON number, as in numericHosId.
#define ROW(id, v) "{\"hosId\":" id ",\"paramCode\":\"IF_COLLECT\",\"paramValue\":\"" v "\"}"
INSTANTIATE_TEST_SUITE_P(
    Table, KQConfigureLookup,
    ::testing::Values(
        LookupCase{"ownRowBeatsEarlierDefault", "[" ROW("\"\"", "0") "," ROW("\"12\"", "1") "]", "12", nullptr, "1"},
        LookupCase{"ownRowBeatsLaterDefault", "[" ROW("\"12\"", "1") "," ROW("\"\"", "0") "]", "12", nullptr, "1"},
        LookupCase{"lastDefaultRowWins", "[" ROW("\"\"", "0") "," ROW("\"\"", "2") "]", "12", nullptr, "2"},
        LookupCase{"noChoiceFirstZeroRow", "[" ROW("\"\"", "0") "," ROW("\"\"", "2") "]", nullptr, nullptr, "0"},
        LookupCase{"noChoiceOtherHospital", "[" ROW("\"7\"", "5") "]", nullptr, nullptr, "5"},
        LookupCase{"noChoiceLastOfAny", "[" ROW("\"7\"", "5") "," ROW("\"8\"", "6") "]", nullptr, nullptr, "6"},
        LookupCase{"otherHospitalOnly", "[" ROW("\"7\"", "5") "]", "12", nullptr, ""},
        LookupCase{"leadingZerosChosen", "[" ROW("\"12\"", "3") "]", "0012", nullptr, "3"},
        LookupCase{"leadingZerosGiven", "[" ROW("\"\"", "0") "," ROW("\"12\"", "3") "]", nullptr, "0012", "3"},
        LookupCase{"numericHosId", "[" ROW("12", "4") "]", "12", nullptr, "4"},
        LookupCase{"byHosIdIgnoresNonDefaultCandidates", "[" ROW("\"7\"", "5") "]", nullptr, "12", ""},
        LookupCase{"byHosIdDefault", "[" ROW("\"\"", "9") "]", "7", "12", "9"},
        LookupCase{"emptyTable", "[]", "12", nullptr, ""}, LookupCase{"missingTable", "", "12", nullptr, ""},
        LookupCase{"otherCode", R"([{"hosId":"12","paramCode":"if_collect","paramValue":"1"}])", "12", nullptr, ""},
        LookupCase{"rowWithoutValue", R"([{"hosId":"12","paramCode":"IF_COLLECT"}])", "12", nullptr, nullptr},
        LookupCase{"rowWithoutHosIdIsNoDefault", R"([{"paramCode":"IF_COLLECT","paramValue":"8"}])", "12", nullptr,
                   ""}),
    [](const auto &info) { return std::string(info.param.name); });
#undef ROW

TEST_F(ServiceTest, ConditionListsBeforeAndAfterALoad)
{
    storeValidToken();
    KQConditions &conditions = KQConditions::sharedManager();
    // Clearing the lists first makes the undefined check independent of whatever earlier tests
    // loaded.
    ConditionLists::take(QJsonArray());
    EXPECT_TRUE(ConditionLists::byCode(QStringLiteral("MARRIAGE_TYPE")).isUndefined());

    const QJsonArray lists = QJsonDocument::fromJson(R"([
        {"code":"MARRIAGE_TYPE","terms":[{"code":"1","meaning":"未婚"}]},
        {"code":"MARRIAGE_TYPE","terms":[{"code":"2","meaning":"已婚"}]},
        {"code":"combo_sex_type","terms":[]}])")
                                 .array();
    // The answer holds MARRIAGE_TYPE twice and a lower-case code, to check that the first entry
    // wins and that matching is exact.
    http.answerData(QStringLiteral("100108"), lists);
    int completions = 0;
    conditions.loadConditions([&completions] { ++completions; });
    // Loading completes asynchronously; the wait allows up to a second, and the next check makes
    // sure completion ran exactly once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completions > 0; }, 1000));
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(http.last(QStringLiteral("100108")).args(), (QJsonObject{{"code", "GLPT"}, {"sysCode", "5830264"}}));
    EXPECT_EQ(ConditionLists::byCode(QStringLiteral("MARRIAGE_TYPE")), lists.at(0)) << "the first one wins";
    EXPECT_TRUE(ConditionLists::byCode(QStringLiteral("COMBO_SEX_TYPE")).isUndefined()) << "exact codes";

    // A failed load keeps the old lists and never completes.
    http.clearScript();
    // A non-zero code makes this load fail; settle then waits until the fake has no pending
    // request before the count is checked.
    http.answer(QStringLiteral("100108"), QJsonObject{{"code", 5}, {"messageOut", "x"}});
    conditions.loadConditions([&completions] { ++completions; });
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ConditionLists::byCode(QStringLiteral("MARRIAGE_TYPE")), lists.at(0));
}

TEST_F(ServiceTest, TheParameterTableIsStoredAsRowsOnly)
{
    // Anything other than an array is stored as an empty array, which leaves no parameters.
    KQConfigure::saveTable(QJsonValue(QStringLiteral("not rows")));
    EXPECT_EQ(UserDefaultsUtils::valueWithKey(QStringLiteral("HosConfigure")), QJsonValue(QJsonArray()));
    EXPECT_TRUE(KQConfigure::parameters().isEmpty());
    KQConfigure::saveTable(
        QJsonDocument::fromJson(R"([{"hosId":"","paramCode":"IF_COLLECT","paramValue":"1"}])").array());
    EXPECT_EQ(KQConfigure::parameters().value(QStringLiteral("IF_COLLECT")), QStringLiteral("1"));
    EXPECT_EQ(KQConfigure::configure(QStringLiteral("IF_COLLECT")), QStringLiteral("1"));
    // The answer's rows are under "list"; an answer without them stores an empty table.
    KQConfigure::saveAnswer(QJsonObject{{QStringLiteral("rows"), QJsonArray()}});
    EXPECT_TRUE(KQConfigure::parameters().isEmpty());
    KQConfigure::saveAnswer(
        QJsonDocument::fromJson(R"({"list":[{"hosId":"","paramCode":"IF_COLLECT","paramValue":"2"}]})").object());
    EXPECT_EQ(KQConfigure::parameters().value(QStringLiteral("IF_COLLECT")), QStringLiteral("2"));
}
