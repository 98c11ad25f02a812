/*
 * Table-driven tests for small UI helpers: LeftTopRightBottom's frame readers and setters,
 * AttributeText's caption text with a no-data suffix and its coloured ranges, ImageWithColor's
 * one-pixel images, RoundedCorners' masks, and AppUtils' hex colour parser and phone number check.
 * Each test lists its cases in a local struct, runs them in a loop, and tags every failure with
 * the case's name or input so a failing row can be found.
 */
#include "common/AppUtils.h"
#include "common/AttributeText.h"
#include "common/ImageWithColor.h"
#include "common/LeftTopRightBottom.h"
#include "common/RoundedCorners.h"
#include "support/GTestQt.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace LeftTopRightBottom;

TEST(LeftTopRightBottom, SettersReplaceOneComponentAndKeepTheOthers)
{
    struct Case
    {
        const char *name;
        std::function<void(QWidget *)> change;
        float left, top, right, bottom;
    };
    // Every case starts from a frame at (10, 20) sized 100×50, giving left 10, top 20, right 110
    // and bottom 70. setWidth 30 moves only the right edge, to 40, and setHeight 5 moves only the
    // bottom, to 25. setLeft 0 and setTop −50 move the whole frame, giving right 100 and bottom 0.
    const Case cases[] = {
        {"unchanged", [](QWidget *) {}, 10, 20, 110, 70},
        {"setWidth 30", [](QWidget *v) { setWidth(v, 30); }, 10, 20, 40, 70},
        {"setHeight 5", [](QWidget *v) { setHeight(v, 5); }, 10, 20, 110, 25},
        {"setLeft 0 keeps the width", [](QWidget *v) { setLeft(v, 0); }, 0, 20, 100, 70},
        {"setTop -50 keeps the height", [](QWidget *v) { setTop(v, -50); }, 10, -50, 110, 0},
    };
    for (const Case &c : cases) {
        // A fresh widget for each case keeps one setter's change from reaching the next row.
        QWidget view;
        view.setGeometry(10, 20, 100, 50);
        c.change(&view);
        EXPECT_EQ(Left(&view), c.left) << c.name;
        EXPECT_EQ(Top(&view), c.top) << c.name;
        EXPECT_EQ(Right(&view), c.right) << c.name;
        EXPECT_EQ(Bottom(&view), c.bottom) << c.name;
        // Width and Height are checked against the edges, so all six readers must agree.
        EXPECT_EQ(Width(&view), c.right - c.left) << c.name;
        EXPECT_EQ(Height(&view), c.bottom - c.top) << c.name;
    }
}

using AttributeText::ColoredRange;

TEST(AttributeText, AppendsNoDataOnlyWhenTheValueIsMissingAndColoursEachRange)
{
    const QColor grey(Qt::gray), black(Qt::black), red(Qt::red);
    struct Case
    {
        const char *name;
        QString text;
        QList<int> positions;
        QList<QColor> colors;
        QString shown;
        QList<ColoredRange> ranges;
    };
    // Range i starts at positions[i] and runs to the next position; the last range runs to the end
    // of the shown text. In the first row the shown text has seven characters, so the ranges are
    // 0–3 grey and 3–7, length 4, black. The later rows show the limits: a next position before
    // the start gives length 0, and a position beyond the text is cut to its length (20 becomes 6
    // for "ab" plus the suffix). Ranges also end at the first invalid colour or when the colours
    // run out.
    const Case cases[] = {
        {"caption without value",
         QStringLiteral("姓名："),
         {0, 3},
         {grey, black},
         QStringLiteral("姓名：暂无数据"),
         {{0, 3, grey}, {3, 4, black}}},
        {"caption with one character",
         QStringLiteral("姓名：王"),
         {0, 3},
         {grey, black},
         QStringLiteral("姓名：王"),
         {{0, 3, grey}, {3, 1, black}}},
        {"text before the first position is left alone",
         QStringLiteral("共3项ab"),
         {3, 5},
         {red, black},
         QStringLiteral("共3项ab"),
         {{3, 2, red}, {5, 0, black}}},
        {"span measured from the first position",
         QStringLiteral("ab"),
         {1, 3},
         {red, black},
         QStringLiteral("ab暂无数据"),
         {{1, 2, red}, {3, 3, black}}},
        {"positions in reverse count as a long span",
         QStringLiteral("abcdef"),
         {3, 0},
         {red, black},
         QStringLiteral("abcdef暂无数据"),
         {{3, 0, red}, {0, 10, black}}},
        {"an invalid colour stops the colouring",
         QStringLiteral("ab:cd"),
         {0, 3},
         {red, QColor()},
         QStringLiteral("ab:cd"),
         {{0, 3, red}}},
        {"fewer colours than positions",
         QStringLiteral("ab:cd:ef"),
         {0, 3, 6},
         {red, black},
         QStringLiteral("ab:cd:ef"),
         {{0, 3, red}, {3, 3, black}}},
        {"positions past the end stay inside the text",
         QStringLiteral("ab"),
         {0, 20},
         {red, black},
         QStringLiteral("ab暂无数据"),
         {{0, 6, red}, {6, 0, black}}},
        {"no positions", QString(), {}, {}, QStringLiteral("暂无数据"), {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AttributeText::displayedText(c.text, c.positions), c.shown) << c.name;
        const QList<ColoredRange> ranges = AttributeText::coloredRanges(c.text, c.positions, c.colors);
        ASSERT_EQ(ranges.size(), c.ranges.size()) << c.name;
        for (int i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].start, c.ranges[i].start) << c.name << " range " << i;
            EXPECT_EQ(ranges[i].length, c.ranges[i].length) << c.name << " range " << i;
            EXPECT_EQ(ranges[i].color, c.ranges[i].color) << c.name << " range " << i;
        }
    }
}

// The format of the character at index in the label's rich text.
QTextCharFormat formatAt(const QTextDocument &document, int index)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    // QTextCursor::charFormat gives the format of the character before the cursor, hence index +
    // 1. The const_cast is needed because QTextCursor takes a non-const document.
    cursor.setPosition(index + 1);
    return cursor.charFormat();
}

TEST(AttributeText, LabelShowsTheRangesInTheirColourAndFont)
{
    QFont font;
    font.setPixelSize(14);
    QLabel label;
    // The text "<b>额" is four characters and gets the suffix, so indices 0–3 take gray and 4–7
    // take black. Index 1 not being bold shows the tags were not taken as markup.
    AttributeText::setAttributedTextWithText(&label, QStringLiteral("<b>额"), {0, 4}, {Qt::gray, Qt::black}, font);
    ASSERT_EQ(label.textFormat(), Qt::RichText);
    QTextDocument shown;
    shown.setHtml(label.text());
    // Markup in the text is shown as typed.
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<b>额暂无数据"));
    EXPECT_EQ(formatAt(shown, 0).foreground().color(), QColor(Qt::gray));
    EXPECT_EQ(formatAt(shown, 3).foreground().color(), QColor(Qt::gray));
    EXPECT_EQ(formatAt(shown, 4).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(formatAt(shown, 7).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(formatAt(shown, 7).font().pixelSize(), 14);
    EXPECT_FALSE(formatAt(shown, 1).font().bold());

    QLabel caption;
    AttributeText::setAttributedTextWithText(&caption, QStringLiteral("共3项ab"), {3, 5}, {Qt::red, Qt::black}, font);
    QTextDocument captionShown;
    captionShown.setHtml(caption.text());
    EXPECT_EQ(captionShown.toPlainText(), QStringLiteral("共3项ab"));
    // Index 2 lies before the first position, 3, so it has no foreground brush of its own.
    EXPECT_EQ(formatAt(captionShown, 2).foreground().style(), Qt::NoBrush) << "the caption keeps the label's look";
    EXPECT_EQ(formatAt(captionShown, 3).foreground().color(), QColor(Qt::red));
}

TEST(ImageWithColor, OnePixelOfTheColourAtScaleOne)
{
    // The colours include a half-transparent one and a fully transparent one, so the alpha channel
    // is compared too.
    for (const QColor &color : {QColor(0, 156, 207), QColor(10, 20, 30, 128), QColor(Qt::transparent)}) {
        const QImage image = ImageWithColor::imageWithColor(color);
        EXPECT_EQ(image.size(), QSize(1, 1));
        EXPECT_EQ(image.devicePixelRatio(), 1.0);
        EXPECT_EQ(image.pixelColor(0, 0), color) << color.name(QColor::HexArgb).toStdString();
    }
}

TEST(RoundedCorners, OnlyTheChosenCornersAreCutAndTheMaskKeepsTheOldBounds)
{
    struct Case
    {
        int corners;
        bool topLeft, topRight, bottomLeft, bottomRight; // pixel kept
    };
    using namespace RoundedCorners;
    const Case cases[] = {
        {0, true, true, true, true},
        {TopLeft, false, true, true, true},
        {TopRight, true, false, true, true},
        {BottomLeft, true, true, false, true},
        {BottomRight, true, true, true, false},
        {TopLeft | BottomRight, false, true, true, false},
        {AllCorners, false, false, false, false},
    };
    for (const Case &c : cases) {
        QWidget view;
        view.resize(100, 50);
        // With radius 10 on a 100×50 widget, each chosen corner's outermost pixel falls outside
        // the mask. The centre and the midpoint of the top edge stay inside.
        setRoundedCorners(&view, c.corners, 10);
        const QRegion mask = view.mask();
        EXPECT_EQ(mask.contains(QPoint(0, 0)), c.topLeft) << c.corners;
        EXPECT_EQ(mask.contains(QPoint(99, 0)), c.topRight) << c.corners;
        EXPECT_EQ(mask.contains(QPoint(0, 49)), c.bottomLeft) << c.corners;
        EXPECT_EQ(mask.contains(QPoint(99, 49)), c.bottomRight) << c.corners;
        EXPECT_TRUE(mask.contains(QPoint(50, 25))) << c.corners;
        EXPECT_TRUE(mask.contains(QPoint(50, 0))) << c.corners;
        // The mask is set once, for the size at that time. After the widget grows to 200×100,
        // (150, 25) still lies outside the old 100×50 region.
        view.resize(200, 100);
        EXPECT_FALSE(view.mask().contains(QPoint(150, 25))) << "a later resize leaves the mask";
    }
}

TEST(AppUtils, ColorWithHexString)
{
    const QColor expected(0x1A, 0x2B, 0x3C);
    const QColor white(Qt::white);
    struct Case
    {
        QString text;
        QColor color;
    };
    // Accepted input is exactly six hex digits, in any case, with or without a leading #, after
    // surrounding whitespace is trimmed. Three-digit shorthand, five or seven digits, non-hex
    // characters, a 0x prefix and an empty string all give white.
    const Case cases[] = {
        {QStringLiteral("#1A2B3C"), expected},
        {QStringLiteral("1A2B3C"), expected},
        {QStringLiteral("#1a2b3c"), expected},
        {QStringLiteral("1a2B3c"), expected},
        {QStringLiteral(" \n#1a2b3c\r\n "), expected},
        {QStringLiteral("#FFF"), white},
        {QStringLiteral("f00"), white},
        {QStringLiteral("#12345"), white},
        {QStringLiteral("1234567"), white},
        {QStringLiteral("#1A2B3C4"), white},
        {QStringLiteral("GG2B3C"), white},
        {QStringLiteral("0x1A2B"), white},
        {QString(), white},
    };
    for (const Case &c : cases) {
        const QColor color = AppUtils::colorWithHexString(c.text);
        EXPECT_EQ(color, c.color) << c.text.toStdString();
        // Alpha stays 255 for every row, whether the text parsed or not.
        EXPECT_EQ(color.alpha(), 255) << c.text.toStdString();
    }
}

TEST(AppUtils, CheckPhoneNumber)
{
    struct Case
    {
        QString text;
        bool valid;
    };
    // The accepted rows start with 134, 138, 150, 153, 159, 182 and 189, and the refused ones with
    // 154, 181, 184, 147 and 170. Ten or twelve digits, a leading 2, a country code, surrounding
    // whitespace and a full-width final digit are also refused.
    const Case cases[] = {
        {QStringLiteral("13800138000"), true},   {QStringLiteral("13412345678"), true},
        {QStringLiteral("15012345678"), true},   {QStringLiteral("15312345678"), true},
        {QStringLiteral("15912345678"), true},   {QStringLiteral("18212345678"), true},
        {QStringLiteral("18912345678"), true},   {QStringLiteral("15412345678"), false},
        {QStringLiteral("18112345678"), false},  {QStringLiteral("18412345678"), false},
        {QStringLiteral("14712345678"), false},  {QStringLiteral("17012345678"), false},
        {QStringLiteral("23800138000"), false},  {QStringLiteral("1380013800"), false},
        {QStringLiteral("138001380001"), false}, {QStringLiteral("13800138000\n"), false},
        {QStringLiteral(" 13800138000"), false}, {QStringLiteral("+8613800138000"), false},
        {QStringLiteral("1380013800０"), false}, {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppUtils::checkPhoneNumber(c.text), c.valid) << c.text.toStdString();
}

} // namespace
