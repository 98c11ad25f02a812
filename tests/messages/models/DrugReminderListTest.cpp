/*
 * Tests DrugReminderList::from, first on the sandbox fixture answer for service 102301 and then on
 * a table of hand-written JSON answers. The table fixes these rules: numbers are read as texts;
 * other kinds are read as absent; an absent hosName stays nullopt, while a null one becomes an
 * empty text that is still the entry's own; entries without an id or that are not objects are
 * dropped; null data is an empty list; a missing list or one that is not a list makes the whole
 * answer nullopt.
 */
#include "messages/models/DrugReminderList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(DrugReminderListTest, ReadsTheDemosReminders)
{
    // The fixture's answer for person 880001.
    const std::optional<DrugReminderList> list =
        DrugReminderList::from(SandboxFixtureData::data("102301", {{"psnId", "880001"}}));
    ASSERT_TRUE(list);
    // ASSERT stops the test here if the count is wrong, so the at() calls below never run on a
    // shorter list.
    ASSERT_EQ(list->drugReminderList.size(), 5);
    const DrugReminder &first = list->drugReminderList.at(0);
    EXPECT_EQ(first.drugReminderId, QStringLiteral("9001"));
    EXPECT_EQ(first.drugName, QStringLiteral("阿莫西林胶囊"));
    EXPECT_EQ(first.hosName, QStringLiteral("示范市第一人民医院"));
    EXPECT_EQ(first.frequency, QStringLiteral("3/1"));
    EXPECT_EQ(first.drugTimeList, (QStringList{"08:00", "12:00", "18:00"}));
    EXPECT_TRUE(first.memo.contains(u'\n'));
    EXPECT_TRUE(QDate::fromString(first.startDate, QStringLiteral("yyyy/MM/dd")).isValid());
    EXPECT_TRUE(QDate::fromString(first.endDate, QStringLiteral("yyyy/MM/dd")).isValid());
    EXPECT_EQ(list->drugReminderList.at(1).hosName, std::nullopt) << "its hospital is the chosen one";
    EXPECT_EQ(list->drugReminderList.at(1).frequency, QStringLiteral("1/2"));
    // The third fixture entry has no times, so an empty drugTimeList must still read.
    EXPECT_TRUE(list->drugReminderList.at(2).drugTimeList.isEmpty());
}

TEST(DrugReminderListTest, ReadsTextsOrNumbersAndLeavesOutWhatIsNoReminder)
{
    // The expected result of the "every field" case, with each field filled.
    DrugReminder every;
    every.drugReminderId = QStringLiteral("9001");
    every.drugName = QStringLiteral("阿莫西林");
    every.hosName = QStringLiteral("第一医院");
    every.deptName = QStringLiteral("内科");
    every.usage = QStringLiteral("口服");
    every.dosage = QStringLiteral("0.5g");
    every.frequency = QStringLiteral("3/1");
    every.startDate = QStringLiteral("2026/10/30");
    every.endDate = QStringLiteral("2026/11/02");
    every.memo = QStringLiteral("饭后");
    every.drugTimeList = {QStringLiteral("08:00"), QStringLiteral("12:00")};

    // The id 20261030000000123 is larger than 2^53, past the range a double holds exactly, so this
    // case checks that every digit survives. Numbers are not reformatted: 800 stays "800" and does
    // not become "08:00".
    DrugReminder numbers;
    numbers.drugReminderId = QStringLiteral("20261030000000123");
    numbers.drugName = QStringLiteral("7");
    numbers.hosName = QStringLiteral("1001");
    numbers.frequency = QStringLiteral("3");
    numbers.dosage = QStringLiteral("0.5");
    numbers.drugTimeList = {QStringLiteral("800")};

    // Only the id is set, so hosName stays nullopt, meaning no hospital of its own.
    DrugReminder idOnly;
    idOnly.drugReminderId = QStringLiteral("R1");

    DrugReminder namedHospitalOnly = idOnly;
    // An empty text, not nullopt: the key was present, so the entry counts as having its own
    // hospital.
    namedHospitalOnly.hosName = QString();

    DrugReminder timesInPlace = idOnly;
    // Entries that are not objects, or that have no drugTime, become empty texts in their places,
    // so "12:00" keeps index 1.
    timesInPlace.drugTimeList = {QString(), QStringLiteral("12:00"), QString()};

    struct Case
    {
        const char *name;
        const char *answer;
        // nullopt means the answer as a whole is not known.
        std::optional<DrugReminderList> read;
    };
    // "null" reads as an empty list but "{}" reads as nullopt, so no data and a missing list are
    // told apart. In the id case only the R1 entry survives: a missing, null, empty or object id
    // drops the entry.
    const Case cases[] = {
        {"every field",
         R"({"drugReminderList":[{"drugReminderId":"9001","drugName":"阿莫西林","hosName":"第一医院",
             "deptName":"内科","usage":"口服","dosage":"0.5g","frequency":"3/1","startDate":"2026/10/30",
             "endDate":"2026/11/02","memo":"饭后","drugTimeList":[{"drugTime":"08:00"},{"drugTime":"12:00"}]}]})",
         DrugReminderList{{every}}},
        {"absent fields: no hospital of its own", R"({"drugReminderList":[{"drugReminderId":"R1"}]})",
         DrugReminderList{{idOnly}}},
        {"a hospital key without a text is still the entry's",
         R"({"drugReminderList":[{"drugReminderId":"R1","hosName":null}]})", DrugReminderList{{namedHospitalOnly}}},
        {"no list is not known", "{}", std::nullopt},
        {"no data", "null", DrugReminderList{}},
        {"numbers for texts",
         R"({"drugReminderList":[{"drugReminderId":20261030000000123,"drugName":7,"hosName":1001,"frequency":3,
             "dosage":0.5,"drugTimeList":[{"drugTime":800}]}]})",
         DrugReminderList{{numbers}}},
        {"kinds that are no text",
         R"({"drugReminderList":[{"drugReminderId":"R1","drugName":[1],"deptName":true,"memo":null}]})",
         DrugReminderList{{idOnly}}},
        {"times that are no object keep their place", R"({"drugReminderList":[{"drugReminderId":"R1",
             "drugTimeList":["08:00",{"drugTime":"12:00"},{}]}]})",
         DrugReminderList{{timesInPlace}}},
        {"times that are no list",
         R"({"drugReminderList":[{"drugReminderId":"R1","drugTimeList":{"drugTime":"08:00"}}]})",
         DrugReminderList{{idOnly}}},
        {"entries that are no object are left out", R"({"drugReminderList":["R1",7]})", DrugReminderList{}},
        {"entries without an id are left out: the store keeps a reminder by it",
         R"({"drugReminderList":[{"drugName":"阿莫西林"},{"drugReminderId":null},{"drugReminderId":""},
             {"drugReminderId":{}},"R2",{"drugReminderId":"R1"}]})",
         DrugReminderList{{idOnly}}},
        {"a list that is no list is not known", R"({"drugReminderList":{"drugReminderId":"9001"}})", std::nullopt},
        {"a list", R"([{"drugReminderList":[]}])", std::nullopt},
        {"a text", R"("9001")", std::nullopt},
    };
    for (const Case &c : cases) {
        // Names the failing case in the test output, since all cases share one EXPECT.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrugReminderList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
