/*
 * Checks the static helpers behind a lab result row: how a flag becomes an arrow and a colour, how
 * empty texts become 无, how the four columns share the width, and how tall a row or an
 * introduction must be to fit its text.
 */
#include "platform/ui/Theme.h"
#include "reports/TestReportsTableViewCell.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

struct FlagCase
{
    const char *flag;
    const char *value;
    const char *shown;
    // nullopt is expected when the flag is unknown and the cell gives no colour.
    std::optional<QColor> colour;
};

// Only the flag is printed, so a failing parameter is named by its flag.
void PrintTo(const FlagCase &c, std::ostream *os)
{
    *os << "flag \"" << c.flag << '"';
}

class ResultFlag : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(ResultFlag, ArrowAndColour)
{
    const FlagCase &c = GetParam();
    // The value passes through getNullableString first, so an empty value becomes 无 before any
    // arrow is added: flag H with an empty value gives 无↑.
    const QString value = TestReportsTableViewCell::getNullableString(QString::fromUtf8(c.value));
    EXPECT_EQ(TestReportsTableViewCell::resultText(value, QString::fromUtf8(c.flag)), QString::fromUtf8(c.shown));
    EXPECT_EQ(TestReportsTableViewCell::resultColor(QString::fromUtf8(c.flag)), c.colour);
}

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Flags match by exact case, so h gives neither arrow nor colour while H does. Flags 3 and an
// empty flag do the same, and Y colours red without an arrow.
INSTANTIATE_TEST_SUITE_P(Flags, ResultFlag,
                         ::testing::Values(FlagCase{"0", "5.2", "5.2", kBlack}, FlagCase{"N", "5.2", "5.2", kBlack},
                                           FlagCase{"2", "3.1", "3.1↓", kBlue}, FlagCase{"L", "3.1", "3.1↓", kBlue},
                                           FlagCase{"1", "8", "8↑", kRed}, FlagCase{"H", "8", "8↑", kRed},
                                           FlagCase{"Y", "阳性", "阳性", kRed}, FlagCase{"H", "", "无↑", kRed},
                                           FlagCase{"h", "8", "8", std::nullopt}, FlagCase{"", "8", "8", std::nullopt},
                                           FlagCase{"3", "8", "8", std::nullopt}));

TEST(TestReportsTableViewCell, NullableTexts)
{
    EXPECT_EQ(TestReportsTableViewCell::getNullableString(QString()), "无");
    EXPECT_EQ(TestReportsTableViewCell::getNullableString(""), "无");
    EXPECT_EQ(TestReportsTableViewCell::getNullableString("0"), "0");
}

TEST(TestReportsTableViewCell, ColumnsAndRowHeight)
{
    // Shares of the width inside the side margins (15 on each side).
    EXPECT_EQ(TestReportsTableViewCell::columnsLeft(), 15);
    // 320 less two 15-point margins leaves 290, and 116, 58, 72.5 and 43.5 are its 40, 20, 25 and
    // 15 percent shares.
    EXPECT_EQ(TestReportsTableViewCell::columnWidths(320), (QList<double>{116, 58, 72.5, 43.5}));
    const double item = TestReportsTableViewCell::columnWidths(320).at(0);
    const QFontMetricsF metrics(Theme::systemFont(14));
    const double line = metrics.boundingRect(QRectF(0, 0, item, 1.0e6), Qt::TextWordWrap, "a").height();
    // One line of text in every column gives the height of that line plus 20.
    EXPECT_DOUBLE_EQ(TestReportsTableViewCell::cellHeight("a", "b", "c", "d", 320), line + 20);
    // An item name that takes three lines in its column decides the height.
    QString three = QStringLiteral("谷");
    // Characters are added until the name wraps to three lines in the item column's width.
    while (metrics.boundingRect(QRectF(0, 0, item, 1.0e6), Qt::TextWordWrap, three).height() < 3 * line - 1)
        three += QStringLiteral("谷");
    const double threeLines = metrics.boundingRect(QRectF(0, 0, item, 1.0e6), Qt::TextWordWrap, three).height();
    EXPECT_DOUBLE_EQ(TestReportsTableViewCell::cellHeight(three, "无", "无", "无", 320), threeLines + 20);
    // Guards that the loop really reached three lines before the height is trusted.
    EXPECT_GT(threeLines, 2.5 * line);
}

TEST(TestReportsTableViewCell, IntroductionHeight)
{
    // 44 is the least height, kept when the text needs less.
    EXPECT_EQ(TestReportsTableViewCell::introductionHeight("短", 200), 44) << "a text that fits keeps the row";
    QString longText;
    for (int i = 0; i < 200; ++i)
        longText += QStringLiteral("参考");
    const double tall = TestReportsTableViewCell::introductionHeight(longText, 80);
    EXPECT_GT(tall, 100);
    // The slack of ten points allows for rounding around the 1000 limit.
    EXPECT_LE(tall, 1010) << "fitted within 1000 points";
}

} // namespace
