/*
 * Checks which rows MeItemList::fromParameters builds from a parameter table and how the phone
 * getters read it. Rows keep a fixed order: collect, hospitalization, share, contact, feedback.
 * IF_COLLECT and IF_HOSPITAL_INFO hide their row when they read as a non-zero integer, and absent
 * or unreadable values show it. The contact row needs a non-empty CONPANY_PHONE or HOSPITAL_PHONE.
 */
#include "hospitals/models/MeItemList.h"

#include <gtest/gtest.h>

TEST(MeItemListTest, RowsFollowTheParameters)
{
    struct Case
    {
        const char *name;
        QHash<QString, QString> parameters;
        QStringList titles;
    };
    const QString collect = MeItemList::collect();
    const QString stay = MeItemList::hospitalization();
    const QString share = MeItemList::share();
    const QString contact = MeItemList::contact();
    const QString feedback = MeItemList::feedback();
    // " 1" reads as 1 and hides collect, while "x" reads as 0 and keeps the stay row. Either phone
    // alone brings the contact row, and empty phones do not.
    const Case cases[] = {
        {"no table", {}, {collect, stay, share, feedback}},
        {"switches at 0 and a phone",
         {{"IF_COLLECT", "0"}, {"IF_HOSPITAL_INFO", "0"}, {"HOSPITAL_PHONE", "0571"}},
         {collect, stay, share, contact, feedback}},
        {"any non-zero value hides", {{"IF_COLLECT", "1"}, {"IF_HOSPITAL_INFO", "2"}}, {share, feedback}},
        {"a value read as an integer", {{"IF_COLLECT", " 1"}, {"IF_HOSPITAL_INFO", "x"}}, {stay, share, feedback}},
        {"the company phone alone", {{"CONPANY_PHONE", "400-800"}}, {collect, stay, share, contact, feedback}},
        {"empty phones", {{"CONPANY_PHONE", ""}, {"HOSPITAL_PHONE", ""}}, {collect, stay, share, feedback}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList titles;
        for (const MeItemList::Item &item : MeItemList::fromParameters(c.parameters))
            titles << item.title;
        EXPECT_EQ(titles, c.titles);
    }
}

TEST(MeItemListTest, PhonesAreTheirParametersOrEmpty)
{
    const QHash<QString, QString> both{{"CONPANY_PHONE", "400-800"}, {"HOSPITAL_PHONE", "0571-1"}};
    EXPECT_EQ(MeItemList::companyPhone(both), QStringLiteral("400-800"));
    EXPECT_EQ(MeItemList::hospitalPhone(both), QStringLiteral("0571-1"));
    // A missing parameter gives an empty, non-null string.
    EXPECT_EQ(MeItemList::companyPhone({}), QStringLiteral(""));
    EXPECT_FALSE(MeItemList::hospitalPhone({}).isNull());
}
