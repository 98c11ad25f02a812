/*
 * Checks that the registration answer models, decoded by class name through ModelDecoding's
 * decode, give no model when the required list is missing, null or not an array, still decode when
 * that list is empty, and drop list entries that are not objects. Every test calls
 * RegistrationModels::registerAll before it decodes anything.
 */
#include "registration/models/RegistrationModel.h"
#include "registration/models/RegistrationModels.h"
#include "support/ModelDecoding.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace ModelDecoding;

namespace {

// One refused answer: name becomes the test's suffix, className picks the model decode is asked
// for, and data is JSON text handed to object().
struct RefusedCase
{
    const char *name;
    const char *className;
    const char *data;
};

// gtest prints a failing parameter through this overload, so a failure shows the case name rather
// than the struct's bytes.
void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << c.name;
}

// The required key differs by model: SchJsonModel needs dataList, and the other three need list.
// The CheckIn case carries only dataList, so it still lacks list.
const RefusedCase kRefused[] = {
    {"SchedulesWithoutDataList", "SchJsonModel", R"({"list": [{"schId": "1"}]})"},
    {"SchedulesWithNullDataList", "SchJsonModel", R"({"dataList": null})"},
    {"SchedulesWithDataListObject", "SchJsonModel", R"({"dataList": {"schId": "1"}})"},
    {"RecordsWithoutList", "RegistrationModel", R"({"total": 3})"},
    {"QueueWithoutList", "LineNumberModel", R"({})"},
    {"QueueWithNullList", "LineNumberModel", R"({"list": null})"},
    {"CheckInWithoutList", "ConsulationRegistModel", R"({"dataList": []})"},
};

class RegistrationRefused : public ::testing::TestWithParam<RefusedCase>
{
protected:
    void SetUp() override { RegistrationModels::registerAll(); }
};

TEST_P(RegistrationRefused, AnswerWithoutUsableRequiredListGivesNoModel)
{
    // An invalid QVariant is how decode reports that no model was produced.
    EXPECT_FALSE(decode(GetParam().className, object(GetParam().data)).isValid());
}

// The generator names each case after its name field, for example
// Answers/RegistrationRefused.AnswerWithoutUsableRequiredListGivesNoModel/QueueWithNullList.
INSTANTIATE_TEST_SUITE_P(Answers, RegistrationRefused, ::testing::ValuesIn(kRefused),
                         [](const auto &info) { return std::string(info.param.name); });

// A record that is not an object is left out; the others are the list.
TEST(RegistrationRecordsList, EntriesThatAreNoRecordAreLeftOut)
{
    RegistrationModels::registerAll();
    const QVariant decoded = decode("RegistrationModel", object(R"({"list": ["9", {"orderId": "9"}, 7, null]})"));
    ASSERT_TRUE(decoded.isValid());
    const RegistrationModel records = decoded.value<RegistrationModel>();
    // Of the four entries ("9", an object, 7 and null), only the object remains, so there is one
    // record and its orderId is 9.
    ASSERT_EQ(records.list.size(), 1);
    EXPECT_EQ(records.list.first().orderId, QStringLiteral("9"));
}

// key is the required list's name for className. PrintTo prints only className because each model
// appears once.
struct EmptyListCase
{
    const char *className;
    const char *key;
};

void PrintTo(const EmptyListCase &c, std::ostream *os)
{
    *os << c.className;
}

class RegistrationEmptyLists : public ::testing::TestWithParam<EmptyListCase>
{
protected:
    void SetUp() override { RegistrationModels::registerAll(); }
};

// An empty list is a list: the screens show their empty state from a model.
TEST_P(RegistrationEmptyLists, EmptyRequiredListDecodes)
{
    QJsonObject data;
    // Builds the answer {key: []} directly as a QJsonObject instead of parsing text.
    data.insert(QString::fromLatin1(GetParam().key), QJsonArray());
    EXPECT_TRUE(decode(GetParam().className, data).isValid());
}

INSTANTIATE_TEST_SUITE_P(Answers, RegistrationEmptyLists,
                         ::testing::Values(EmptyListCase{"SchJsonModel", "dataList"},
                                           EmptyListCase{"RegistrationModel", "list"},
                                           EmptyListCase{"LineNumberModel", "list"},
                                           EmptyListCase{"ConsulationRegistModel", "list"}),
                         [](const auto &info) { return std::string(info.param.className); });

} // namespace
