/*
 * Tests the pure reminder rules. It covers how a frequency text such as "3/1" becomes times per
 * day, the list and detail texts for that value, and whether it allows reminder times. It also
 * covers building a model from a service entry, the course length in calendar days, which
 * reminders are current and how they are ordered, which times are still due in Shanghai, and the
 * earliest and latest minute an edited time may take. The local reminder() helper fills in only
 * the fields these rules read.
 */
#include "messages/models/MedicationReminderRules.h"

#include <QJsonArray>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The default start of 2026/03/10 with 5 days runs to 2026/03/14, so with the tests' today of
// 2026/03/12 a reminder is current unless a case changes this.
MedicationReminderModel reminder(const QString &id, bool on, const QString &first, double frequency = 1.0,
                                 const QString &start = QStringLiteral("2026/03/10"), int duration = 5)
{
    MedicationReminderModel model;
    model.setMedicationId(id);
    model.setIsOpenReminder(on);
    model.setReminderTimeFirst(first);
    model.setMedicationUsageFrequency(frequency);
    model.setMedicationUseStartDate(start);
    model.setMedicationUseDuration(duration);
    return model;
}

// Reduces models to their ids so that an order can be compared in one step.
QStringList ids(const QList<MedicationReminderModel> &models)
{
    QStringList result;
    for (const auto &m : models)
        result.append(m.medicationId());
    return result;
}

TEST(MedicationReminderRulesTest, FrequencyTextsAndTheirTexts)
{
    struct Case
    {
        QString given;
        double frequency;
        QString list;
        QString detail;
        bool times;
    };
    // "a/b" is a doses over b days. "1/3" is expected at float precision, so the rule computes in
    // float. Zero, a zero divisor, a word, an empty text and two slashes all give 0. The list text
    // keeps one decimal (1/3 gives "0.3次/日"). Below 1 a day, the detail text names the gap in
    // days: 0.5 gives "2日一次". These cases allow times up to 3.5 a day, but not at 4 or 4.5.
    const QList<Case> cases = {
        {"3/1", 3.0, "3次/日", "3次/日", true},
        {"1/2", 0.5, "0.5次/日", "2日一次", true},
        {"1/3", double(1.0f / 3.0f), "0.3次/日", "3日一次", true},
        {"3/2", 1.5, "1.5次/日", "1.5次/日", true},
        {"4/1", 4.0, "4次/日", "4次/日", false},
        {"9/2", 4.5, "4.5次/日", "4.5次/日", false},
        {"7/2", 3.5, "3.5次/日", "3.5次/日", true},
        {"2", 2.0, "2次/日", "2次/日", true},
        {"0/1", 0.0, "0次/日", "0次/日", true},
        {"1/0", 0.0, "0次/日", "0次/日", true},
        {"每日", 0.0, "0次/日", "0次/日", true},
        {"", 0.0, "0次/日", "0次/日", true},
        {"1/2/3", 0.0, "0次/日", "0次/日", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        const double f = MedicationReminderRules::frequencyOf(c.given);
        EXPECT_DOUBLE_EQ(f, c.frequency);
        EXPECT_EQ(MedicationReminderRules::listFrequencyText(f), c.list);
        EXPECT_EQ(MedicationReminderRules::detailFrequencyText(f), c.detail);
        EXPECT_EQ(MedicationReminderRules::hasReminderTimes(f), c.times);
    }
}

TEST(MedicationReminderRulesTest, AServiceEntryBecomesAModel)
{
    // The numeric id 9001 must come out as the text "9001".
    const QJsonObject entry{
        {"drugReminderId", 9001},
        {"drugName", "阿莫西林"},
        {"deptName", "内科"},
        {"usage", "口服"},
        {"dosage", "0.5g"},
        {"frequency", "3/1"},
        {"startDate", "2026/10/30"},
        {"endDate", "2026/11/02"},
        {"memo", "饭后"},
        {"drugTimeList", QJsonArray{QJsonObject{{"drugTime", "08:00"}}, QJsonObject{{"drugTime", "12:00"}},
                                    QJsonObject{{"drugTime", "18:00"}}, QJsonObject{{"drugTime", "22:00"}}}}};
    const MedicationReminderModel model =
        MedicationReminderRules::fromReminderEntry(*DrugReminder::from(entry), "选中的医院");
    EXPECT_EQ(model.medicationId(), "9001");
    EXPECT_EQ(model.medicationHospitalName(), "选中的医院");
    EXPECT_EQ(model.medicationUsageFrequency(), 3.0);
    // 10/30, 10/31, 11/01 and 11/02 are counted inclusively, which gives 4.
    EXPECT_EQ(model.medicationUseDuration(), 4); // calendar days, across a daylight-saving change anywhere
    // Four times are given but the model has three slots, so 22:00 is not kept in any of them.
    EXPECT_EQ(model.reminderTimeThird(), "18:00");
    EXPECT_EQ(model.medicationRemark(), "饭后");

    // With its own hospital, that hospital wins; a start equal to the end is a course of 1 day;
    // with a single time, the second slot is empty.
    QJsonObject own = entry;
    own.insert("hosName", "第一医院");
    own.insert("drugTimeList", QJsonArray{QJsonObject{{"drugTime", "20:00"}}});
    own.insert("endDate", "2026/10/30");
    const MedicationReminderModel second =
        MedicationReminderRules::fromReminderEntry(*DrugReminder::from(own), "选中的医院");
    EXPECT_EQ(second.medicationHospitalName(), "第一医院");
    EXPECT_EQ(second.medicationUseDuration(), 1);
    EXPECT_EQ(second.reminderTimeSecond(), "");
    // An end date that cannot be read gives a course of 0 days.
    EXPECT_EQ(MedicationReminderRules::courseDays("2026/10/30", "坏的"), 0);
}

// A reminder id sent as a long JSON number keeps every digit, so the stored
// reminder is found again by it.
TEST(MedicationReminderRulesTest, ALongIdKeepsEveryDigit)
{
    const QJsonObject entry{{"drugReminderId", qint64(20261030000000123)}, {"drugName", "阿莫西林"}};
    EXPECT_EQ(MedicationReminderRules::fromReminderEntry(*DrugReminder::from(entry), QString()).medicationId(),
              "20261030000000123");
}

TEST(MedicationReminderRulesTest, EndedCoursesLeaveAndTheRestAreOrdered)
{
    // A course from 2026/03/10 for 3 days ends on 03/12 and is kept; one for 2 days ends on 03/11
    // and is dropped.
    const QDate today(2026, 3, 12);
    // A ends today (shown), E ended yesterday (dropped).
    const QList<MedicationReminderModel> stored = {reminder("A", true, "20:00", 3.0, "2026/03/10", 3),
                                                   reminder("B", false, "07:00"),
                                                   reminder("D", true, "06:00", 4.0),
                                                   reminder("C", true, "08:30"),
                                                   reminder("E", true, "05:00", 1.0, "2026/03/10", 2),
                                                   reminder("F", false, "06:30", 4.5),
                                                   reminder("G", true, "08:30", 1.5)};
    // Reminders that are on and whose frequency allows times come first, by first time: C and G
    // tie at 08:30, then A at 20:00. After them come B (off), D (4 a day, no times) and F (off) in
    // stored order, not by time, since D's 06:00 would come before B's 07:00.
    EXPECT_EQ(ids(MedicationReminderRules::sorted(stored, today)), (QStringList{"C", "G", "A", "B", "D", "F"}));
    // A list that holds only ended courses becomes empty.
    EXPECT_TRUE(MedicationReminderRules::sorted({reminder("E", true, "05:00", 1.0, "2026/03/10", 2)}, today).isEmpty());
}

// A reminder is current while its course runs today or later; one whose start
// cannot be read has no known course, so it is not listed as current.
TEST(MedicationReminderRulesTest, OnlyACourseKnownToRunTodayOrLaterIsCurrent)
{
    const QDate today(2026, 3, 12);
    const struct
    {
        const char *start;
        int duration;
        bool current;
    } cases[] = {
        {"2026/03/10", 3, true},  // ends today
        {"2026/03/12", 1, true},  // one day, today
        {"2026/03/20", 5, true},  // not begun yet
        {"2026/03/10", 2, false}, // ended yesterday
        {"2026/03/10", 0, false}, // no end day read: ends before it starts
        {"", 5, false},           {"坏的", 5, false}, {"2026-03-10", 5, false}, {"2026/02/30", 5, false},
    };
    // Each case is checked through both isCurrent and sorted, so the list and the single check
    // cannot disagree.
    for (const auto &c : cases) {
        const MedicationReminderModel model = reminder("X", true, "05:00", 1.0, QString::fromUtf8(c.start), c.duration);
        EXPECT_EQ(MedicationReminderRules::isCurrent(model, today), c.current) << c.start << " " << c.duration;
        EXPECT_EQ(MedicationReminderRules::sorted({model}, today).size(), c.current ? 1 : 0) << c.start;
    }
}

TEST(MedicationReminderRulesTest, TimesStillDueTodayAreThoseOfShanghai)
{
    const QTimeZone shanghai("Asia/Shanghai");
    // Shanghai has no daylight saving. At 12:00:40 the minute 12:00 has already passed, so 12:00
    // is no longer due but 12:01 is.
    const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0, 40), shanghai);
    EXPECT_FALSE(MedicationReminderRules::isStillDueToday("08:00", noon));
    EXPECT_FALSE(MedicationReminderRules::isStillDueToday("12:00", noon));
    EXPECT_TRUE(MedicationReminderRules::isStillDueToday("12:01", noon));
    // The same moment given in UTC is still judged on the Shanghai clock.
    EXPECT_TRUE(MedicationReminderRules::isStillDueToday("18:00", noon.toUTC()));
    EXPECT_FALSE(MedicationReminderRules::isStillDueToday("", noon));
    // 16:30 UTC is 00:30 on the next day in Shanghai, so today is 03/11.
    EXPECT_EQ(MedicationReminderRules::today(QDateTime(QDate(2026, 3, 10), QTime(16, 30), QTimeZone::utc())),
              QDate(2026, 3, 11));
}

TEST(MedicationReminderRulesTest, ATimeIsEditedBetweenItsNeighbours)
{
    MedicationReminderModel model = reminder("A", true, "08:00");
    model.setReminderTimeSecond("12:00");
    model.setReminderTimeThird("18:00");
    struct Case
    {
        int index;
        QString earliest;
        QString latest;
    };
    // Each time lies one minute after the one before it and one minute before the one after it:
    // index 1, between 08:00 and 18:00, gets 08:01 to 17:59. The first starts at 00:00 and the
    // last ends at 23:59.
    for (const Case &c : QList<Case>{{0, "00:00", "11:59"}, {1, "08:01", "17:59"}, {2, "12:01", "23:59"}}) {
        const auto bounds = MedicationReminderRules::timeBounds(model, c.index);
        EXPECT_EQ(bounds.earliest, c.earliest) << c.index;
        EXPECT_EQ(bounds.latest, c.latest) << c.index;
    }
    // With only the first time set, the latest bound is empty rather than 23:59.
    const auto single = MedicationReminderRules::timeBounds(reminder("B", true, "08:00"), 0);
    EXPECT_EQ(single.earliest, "00:00");
    EXPECT_EQ(single.latest, "");
}

} // namespace
