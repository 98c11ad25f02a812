/*
 * Checks the static LineNumberRules helpers, which derive display texts, row height and hospital
 * visibility from a SingleLineNumber queue entry. Each helper takes the entry directly, so no
 * setup or call order matters.
 */
#include "registration/models/LineNumberRules.h"

#include <gtest/gtest.h>

namespace {

// Fills only the three fields lineNumberTime reads.
SingleLineNumber entry(const char *visitDate, const char *ampm, const char *docTime)
{
    SingleLineNumber e;
    e.visitDate = QString::fromUtf8(visitDate);
    e.ampm = QString::fromUtf8(ampm);
    e.docTime = QString::fromUtf8(docTime);
    return e;
}

} // namespace

TEST(LineNumberRulesTest, TimeLineFromDateHalfDayAndScheduleTime)
{
    struct Case
    {
        const char *visitDate, *ampm, *docTime, *line;
    };
    // "20160105" with ampm 3 gives the date with slashes, two spaces, then the half-day name. An
    // unknown ampm such as 7 leaves only the date. A docTime replaces the half-day name. A date
    // not in eight-digit form, such as "2016-1-5", is left out. All empty gives 暂无.
    const Case cases[] = {
        {"20160105", "3", "", "2016/01/05  白天"},
        {"20160105", "7", "", "2016/01/05"},
        {"20160105", "1", "08:30", "2016/01/05  08:30"},
        {"2016-1-5", "2", "", "下午"},
        {"", "", "", "暂无"},
        {"", "1", "08:30", "08:30"},
        {"20160105", "", "", "2016/01/05"},
        {"20160105", "5", "", "2016/01/05  昼夜"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LineNumberRules::lineNumberTime(entry(c.visitDate, c.ampm, c.docTime)), QString::fromUtf8(c.line))
            << c.visitDate << "/" << c.ampm << "/" << c.docTime;
}

TEST(LineNumberRulesTest, DerivedTextsAndRowHeights)
{
    // On a default entry, updateTime gives an empty but non-null text, while hosName stays null.
    // The 更新于： prefix appears only once there is a time.
    SingleLineNumber e;
    EXPECT_EQ(LineNumberRules::updateTime(e), QString(""));
    EXPECT_FALSE(LineNumberRules::updateTime(e).isNull());
    EXPECT_EQ(LineNumberRules::docName(e), QString(""));
    EXPECT_TRUE(LineNumberRules::hosName(e).isNull());
    e.updateTime = QStringLiteral("10:05");
    EXPECT_EQ(LineNumberRules::updateTime(e), QStringLiteral("更新于：10:05"));

    struct Case
    {
        const char *curNo, *no, *hosName;
        bool singleHospital;
        int height;
    };
    // All of curNo, no and hosName filled gives 150. Any one empty gives 124, and all empty gives
    // 72.
    const Case cases[] = {
        {"A8", "A12", "甲医院", false, 150},
        {"", "A12", "甲医院", false, 124},
        {"A8", "", "甲医院", false, 124},
        {"A8", "A12", "", false, 124},
        {"", "", "", false, 72},
        {"A8", "A12", "甲医院", true, 124}, // the single-hospital build hides the hospital line
    };
    for (const Case &c : cases) {
        SingleLineNumber row;
        row.curNo = QString::fromUtf8(c.curNo);
        row.no = QString::fromUtf8(c.no);
        row.hosName = QString::fromUtf8(c.hosName);
        EXPECT_EQ(LineNumberRules::rowHeight(row, c.singleHospital), c.height)
            << c.curNo << "/" << c.no << "/" << c.hosName << "/" << c.singleHospital;
        // Only a non-single-hospital build with a non-empty hosName shows the hospital. *c.hosName
        // is true when the name has a first character.
        EXPECT_EQ(LineNumberRules::showsHospital(row, c.singleHospital), !c.singleHospital && *c.hosName);
    }
}
