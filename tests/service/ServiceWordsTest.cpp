/*
 * Checks ServiceWords::clean against a table of inputs, each row named for the rule it exercises.
 * Every line-break form becomes a single "\n", runs of breaks and blanks fold and are trimmed, and
 * control, bidirectional-format and lone surrogate code units are dropped. At most four lines are
 * kept. Over-long text ends in the ellipsis without splitting a surrogate pair or a letter from
 * its accent, and every result is also held to ServiceWords::maxLength.
 */
#include "service/ServiceWords.h"

#include <gtest/gtest.h>

namespace {

// Lets a row build a long input inside one brace initializer.
QString repeated(const QString &text, int times)
{
    return text.repeated(times);
}

// The one-character ellipsis that clean appends when it shortens text; expected values of cut rows
// end in it.
const QString cut(QChar(0x2026));

} // namespace

TEST(ServiceWordsTest, WordsAreCleanedAndBounded)
{
    // QString::size counts this face as two units, and the cut rows depend on that.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    // The rows place the budget at 200 UTF-16 units. For example, 201 characters become 199 plus
    // the ellipsis. In the pair row, 198 "a" plus the two-unit face would already fill 200 with no
    // room for the ellipsis, so the face goes whole. The accent row drops "e" with its accent
    // together.
    const struct
    {
        const char *name;
        QString words;
        QString shown;
    } cases[] = {
        {"ordinary words", QStringLiteral("密码错误"), QStringLiteral("密码错误")},
        {"two lines", QStringLiteral("请先绑定就诊卡\n再挂号"), QStringLiteral("请先绑定就诊卡\n再挂号")},
        {"nothing", QString(), QString()},
        {"line breaks of a network", QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd")},
        {"line breaks of a text", QStringLiteral("a\u2028b\u2029c\u0085d"), QStringLiteral("a\nb\nc\nd")},
        {"runs of line breaks and blanks folded and trimmed", QStringLiteral("\n \n a \n\n\n \t\n  b  \n\n"),
         QStringLiteral("a\nb")},
        {"controls dropped", QStringLiteral("a") + QChar(0) + QStringLiteral("b\u0007c\u001bd\u007fe\u0080f\u009fg"),
         QStringLiteral("abcdefg")},
        {"a tab is a blank", QStringLiteral("请先\t绑定"), QStringLiteral("请先 绑定")},
        {"bidirectional formatting dropped",
         QStringLiteral("a\u202ab\u202bc\u202cd\u202de\u202ef\u2066g\u2067h\u2068i\u2069j\u200ek\u200fl\u061cm"),
         QStringLiteral("abcdefghijklm")},
        {"only what is dropped", QStringLiteral("\u202e\u0007\n \n"), QString()},
        {"half a surrogate pair dropped", QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00),
         QStringLiteral("ab")},
        {"a whole pair kept", QStringLiteral("a") + face, QStringLiteral("a") + face},
        {"300 line breaks", QStringLiteral("a") + repeated(QStringLiteral("\n"), 300) + QStringLiteral("重新加载"),
         QStringLiteral("a\n重新加载")},
        {"at most four lines", QStringLiteral("1\n2\n3\n4\n5\n6"), QStringLiteral("1\n2\n3\n4") + cut},
        {"four lines", QStringLiteral("1\n2\n3\n4"), QStringLiteral("1\n2\n3\n4")},
        {"200 characters", repeated(QStringLiteral("字"), 200), repeated(QStringLiteral("字"), 200)},
        {"201 characters", repeated(QStringLiteral("字"), 201), repeated(QStringLiteral("字"), 199) + cut},
        {"200,000 characters", repeated(QStringLiteral("字"), 200000), repeated(QStringLiteral("字"), 199) + cut},
        {"a cut never splits a pair", repeated(QStringLiteral("a"), 198) + face + QStringLiteral("bbb"),
         repeated(QStringLiteral("a"), 198) + cut},
        {"nor a letter from its accent", repeated(QStringLiteral("a"), 198) + QStringLiteral("e\u0301bbb"),
         repeated(QStringLiteral("a"), 198) + cut},
        {"a cut after a blank", repeated(QStringLiteral("a"), 198) + QStringLiteral(" ") + repeated("b", 10),
         repeated(QStringLiteral("a"), 198) + cut},
    };
    // Each row checks both the exact text and the length bound, and prints its name when it fails.
    for (const auto &c : cases) {
        const QString shown = ServiceWords::clean(c.words);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_LE(shown.size(), ServiceWords::maxLength) << c.name;
    }
}
