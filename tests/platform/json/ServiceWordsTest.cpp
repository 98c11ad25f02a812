/*
 * Tests ServiceWords::clean, which turns service words into text to show. Every kind of line break
 * becomes one newline, runs of blank lines and surrounding blanks fold and trim away, and
 * controls, bidirectional formatting and half pairs are dropped. The result is capped at four
 * lines and at maxLength units, ending in the ellipsis when cut. The first test pins exact
 * outputs. The second sweeps samples after shifted leads and checks only invariants: stable on a
 * second cleaning, no half pair, within the bound and ending in the ellipsis.
 */
#include "platform/json/ServiceWords.h"

#include "support/UnrulyText.h"

#include <gtest/gtest.h>

namespace {

QString repeated(const QString &text, int times)
{
    return text.repeated(times);
}

// Ellipsis that ends cut words; it counts toward maxLength, so 201 characters keep 199 plus it.
const QString cut(QChar(0x2026));

} // namespace

// The bound is 200 units here: 200 Han characters pass unchanged, and 201 lose two so that the
// ellipsis fits.
TEST(ServiceWordsTest, WordsAreCleanedAndBounded)
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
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
        {"nor a pair after Thai", QStringLiteral("กา") + repeated(face, 150),
         QStringLiteral("กา") + repeated(face, 98) + cut},
        {"nor a pair after Devanagari", QStringLiteral("कि") + repeated(face, 150),
         QStringLiteral("कि") + repeated(face, 98) + cut},
        {"nor a letter from its accent", repeated(QStringLiteral("a"), 198) + QStringLiteral("e\u0301bbb"),
         repeated(QStringLiteral("a"), 198) + cut},
        {"a cut after a blank", repeated(QStringLiteral("a"), 198) + QStringLiteral(" ") + repeated("b", 10),
         repeated(QStringLiteral("a"), 198) + cut},
    };
    // For the Thai case, 2 Thai units plus 98 two-unit faces plus the ellipsis is 199 units; a
    // 99th face would make 201. For the blank case, 198 'a', the blank and the ellipsis would fit
    // in 200, but the blank is trimmed at the cut, so only the 198 'a' remain.
    for (const auto &c : cases) {
        const QString shown = ServiceWords::clean(c.words);
        EXPECT_EQ(shown, c.shown) << c.name;
        // The bound is checked on every case, not only on those expected to be cut.
        EXPECT_LE(shown.size(), ServiceWords::maxLength) << c.name;
    }
}

// Cleaned words are clean: wherever the cut falls, after whatever script, a
// second cleaning changes nothing, the words stay whole characters (never
// half a pair), and a character drawn as one is kept whole or left out.
TEST(ServiceWordsTest, CleaningTwiceChangesNothing)
{
    const struct
    {
        const char *name;
        QString unit;
        // Only samples marked true get the whole-unit check after the cut.
        bool drawnAsOne; // the unit is one character as drawn
    } samples[] = {
        {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80"), true},
        {"a skin tone", QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), true},
        {"a flag", QString::fromUtf8("\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3"), true},
        {"a joined family", QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"), true},
        {"a keycap", QStringLiteral("1\uFE0F\u20E3"), true},
        {"combining marks", QStringLiteral("e\u0301\u0323"), true},
        {"Thai", QStringLiteral("กำ"), false},
        {"Devanagari", QStringLiteral("क्षि"), false},
        {"Han", QStringLiteral("字"), true},
        {"emoji on lines", QString::fromUtf8("\xF0\x9F\x98\x80\n"), false},
    };
    // The leads shift the cut through every unit of a sample, in scripts the
    // boundary finder treats apart.
    const QString leads[] = {QStringLiteral("a"), QStringLiteral("ก"), QStringLiteral("क"), QStringLiteral("字")};
    for (const auto &sample : samples) {
        for (const QString &lead : leads) {
            for (int shift = 0; shift < 10; ++shift) {
                const QString prefix = lead.repeated(shift);
                // This is twice maxLength in units, divided by the unit's length. For the 3-unit
                // keycap that is 400 / 3 = 133 repeats, or 399 units, so every run must be cut.
                const QString words = prefix + sample.unit.repeated(2 * ServiceWords::maxLength / sample.unit.size());
                SCOPED_TRACE(std::string(sample.name) + " after " + prefix.toStdString());
                const QString once = ServiceWords::clean(words);
                EXPECT_EQ(ServiceWords::clean(once), once);
                EXPECT_FALSE(UnrulyText::hasHalfAPair(once));
                EXPECT_LE(once.size(), ServiceWords::maxLength);
                ASSERT_TRUE(once.endsWith(cut));
                // The sample with line breaks holds far more than four lines, so the four-line cap
                // ends it; the prefix and whole-unit checks are not applied to it.
                if (sample.unit.contains(u'\n'))
                    continue;
                const QString kept = once.chopped(1);
                // The remaining samples hold nothing that clean drops, so the kept text must be a
                // raw prefix of the input.
                ASSERT_TRUE(words.startsWith(kept));
                if (sample.drawnAsOne && kept.size() > prefix.size()) {
                    // After the lead, the kept length must be a multiple of the unit's length, so
                    // no unit drawn as one is split.
                    EXPECT_EQ((kept.size() - prefix.size()) % sample.unit.size(), 0);
                }
            }
        }
    }
}
