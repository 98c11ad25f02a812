/*
 * Tests the three ServiceText cleaners on which characters survive, where the length bound cuts,
 * and whether a cut result is stable. field and content differ only in their bound, maxLength and
 * contentMaxLength. characters is used as the reference cleaning that any cut output must be a
 * prefix of. The third test sweeps every sample through both bounds, after every shift of each
 * lead script, and checks invariants rather than fixed expected strings.
 */
#include "platform/json/ServiceText.h"

#include "support/UnrulyText.h"

#include <gtest/gtest.h>

// Named: its helpers share a unit with the words' tests.
namespace CleanedText {
namespace {

// The ellipsis every cut result ends with; it takes one unit of the bound, so a cut keeps at most
// bound minus one units of text.
const QString cut(QChar(0x2026));
const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units

// A field keeps every character that shows and loses only what steers or
// hides; ids, codes and numbers come out as they came.
TEST(ServiceTextTest, AFieldLosesWhatSteersOrHidesAndKeepsEverythingElse)
{
    // Each case is checked against all three cleaners, so every input here stays under both bounds
    // and the expected text is the same for each.
    const struct
    {
        const char *name;
        QString sent;
        QString kept;
    } cases[] = {
        {"a name", QStringLiteral("张三"), QStringLiteral("张三")},
        {"an order id", QStringLiteral("YY2024010100012345678"), QStringLiteral("YY2024010100012345678")},
        {"a card of 19 digits", QStringLiteral("9558801001234567890"), QStringLiteral("9558801001234567890")},
        {"an amount", QStringLiteral("12.50"), QStringLiteral("12.50")},
        {"blanks kept where they are", QStringLiteral(" 007  a "), QStringLiteral(" 007  a ")},
        {"nothing", QString(), QString()},
        {"NUL, BEL, ESC, DEL and C1 dropped",
         QStringLiteral("a") + QChar(0) + QStringLiteral("b\u0007c\u001bd\u007fe\u0080f\u009bg"),
         QStringLiteral("abcdefg")},
        {"bidirectional formatting dropped",
         QStringLiteral("a\u202ab\u202bc\u202cd\u202de\u202ef\u2066g\u2067h\u2068i\u2069j\u200ek\u200fl\u061cm"),
         QStringLiteral("abcdefghijklm")},
        {"a right-to-left override before an amount", QStringLiteral("\u202e00.21"), QStringLiteral("00.21")},
        {"an id among steering characters", UnrulyText::steering() + QStringLiteral("100123") + UnrulyText::steering(),
         QStringLiteral("100123")},
        {"a line break kept", QStringLiteral("第一行\n第二行"), QStringLiteral("第一行\n第二行")},
        {"every kind of line break is one", QStringLiteral("a\r\nb\rc\u0085d\u2028e\u2029f"),
         QStringLiteral("a\nb\nc\nd\ne\nf")},
        {"runs of line breaks kept", QStringLiteral("a\n\n\nb"), QStringLiteral("a\n\n\nb")},
        {"a tab is a blank", QStringLiteral("请先\t绑定"), QStringLiteral("请先 绑定")},
        {"half a surrogate pair dropped", QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00),
         QStringLiteral("ab")},
        {"a whole pair kept", QStringLiteral("a") + face, QStringLiteral("a") + face},
        {"an emoji after Thai kept", UnrulyText::emojiAfterThai(), UnrulyText::emojiAfterThai()},
        {"a joiner and a variation selector kept", QStringLiteral("1\uFE0F\u20E3\u200d"),
         QStringLiteral("1\uFE0F\u20E3\u200d")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ServiceText::field(c.sent), c.kept) << c.name;
        EXPECT_EQ(ServiceText::content(c.sent), c.kept) << c.name;
        EXPECT_EQ(ServiceText::characters(c.sent), c.kept) << c.name;
        // Checked apart from the expected text, so a case whose expected text itself held a
        // steering character would still fail here.
        EXPECT_FALSE(UnrulyText::holdsSteering(ServiceText::field(c.sent))) << c.name;
    }
}

// A field is at most 1,000 units, a document at most 100,000; a longer one
// is cut between two characters as drawn and ends with "…".
TEST(ServiceTextTest, FieldsAndDocumentsAreBoundedAtTheirLengths)
{
    // Each Han character is one UTF-16 unit, so this is exactly maxLength units: the longest field
    // that is kept whole.
    const QString longest = QStringLiteral("字").repeated(ServiceText::maxLength);
    const QString longestDocument = QStringLiteral("字").repeated(ServiceText::contentMaxLength);
    const struct
    {
        const char *name;
        // The cleaner is held as a plain function pointer, so field and content cases share one
        // table.
        QString (*clean)(const QString &);
        QString sent;
        QString kept;
    } cases[] = {
        {"a field of 1,000", ServiceText::field, longest, longest},
        {"a field of 1,001", ServiceText::field, longest + QStringLiteral("字"), longest.chopped(1) + cut},
        {"a field of 200,000", ServiceText::field, QStringLiteral("字").repeated(200000), longest.chopped(1) + cut},
        {"what is dropped is not counted", ServiceText::field, longest + UnrulyText::steering(), longest},
        {"a field cut before a pair", ServiceText::field,
         QStringLiteral("a").repeated(ServiceText::maxLength - 2) + face + QStringLiteral("bbb"),
         QStringLiteral("a").repeated(ServiceText::maxLength - 2) + cut},
        {"a field cut after Thai before its emoji", ServiceText::field,
         QStringLiteral("ก").repeated(ServiceText::maxLength - 2) + face.repeated(10),
         QStringLiteral("ก").repeated(ServiceText::maxLength - 2) + cut},
        {"a field cut before a letter's accent", ServiceText::field,
         QStringLiteral("a").repeated(ServiceText::maxLength - 2) + QStringLiteral("e\u0301bbb"),
         QStringLiteral("a").repeated(ServiceText::maxLength - 2) + cut},
        {"a document of 100,000", ServiceText::content, longestDocument, longestDocument},
        {"a document of 200,000", ServiceText::content, QStringLiteral("字").repeated(200000),
         longestDocument.chopped(1) + cut},
        {"a document of HTML cut between two characters", ServiceText::content,
         QStringLiteral("<p>") + QStringLiteral("ก").repeated(ServiceText::contentMaxLength - 5) + face.repeated(10),
         QStringLiteral("<p>") + QStringLiteral("ก").repeated(ServiceText::contentMaxLength - 5) + cut},
    };
    // For the pair case, 998 'a' plus a 2-unit face plus 'bbb' is 1,003 units. With one unit kept
    // for the ellipsis only 999 remain, and the face would end at 1,000, so the cut falls before
    // it and the result is 999 units, one under the bound.
    for (const auto &c : cases) {
        const QString kept = c.clean(c.sent);
        // Sizes are compared first and equality goes through EXPECT_TRUE, so a failure reports two
        // lengths instead of printing strings of up to 100,000 characters.
        EXPECT_EQ(kept.size(), c.kept.size()) << c.name;
        EXPECT_TRUE(kept == c.kept) << c.name;
        EXPECT_FALSE(UnrulyText::hasHalfAPair(kept)) << c.name;
    }
}

// Cleaned text is clean: wherever the cut falls, after whatever script, a
// second cleaning changes nothing, no pair is split, and a character drawn
// as one is kept whole or left out.
TEST(ServiceTextTest, ACutNeverSplitsACharacterAndCleaningTwiceChangesNothing)
{
    const struct
    {
        const char *name;
        QString unit;
        // Only samples marked true get the whole-unit check at the end of the sweep.
        bool drawnAsOne; // the unit is one character as drawn
    } samples[] = {
        {"emoji", face, true},
        {"a skin tone", QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), true},
        {"a flag", QString::fromUtf8("\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3"), true},
        {"a joined family", QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"), true},
        {"combining marks", QStringLiteral("e\u0301\u0323"), true},
        {"an emoji after Thai and Devanagari", UnrulyText::emojiAfterThai(), false},
        {"steering and an emoji", UnrulyText::steering() + face, false},
    };
    const struct
    {
        const char *name;
        QString (*clean)(const QString &);
        int bound;
    } rules[] = {{"field", ServiceText::field, ServiceText::maxLength},
                 {"document", ServiceText::content, ServiceText::contentMaxLength}};
    // The leads shift the cut through every unit of a sample, in scripts the
    // boundary finder treats apart.
    const QString leads[] = {QStringLiteral("a"), QStringLiteral("ก"), QStringLiteral("क"), QStringLiteral("字")};
    for (const auto &rule : rules) {
        for (const auto &sample : samples) {
            for (const QString &lead : leads) {
                // Shifts of zero to seven lead characters move where the bound falls relative to
                // the repeated unit.
                for (int shift = 0; shift < 8; ++shift) {
                    const QString prefix = lead.repeated(shift);
                    // This is the unit's length once cleaned. For steering plus an emoji only the
                    // emoji's units remain, so dividing by it still makes the cleaned input about
                    // twice the bound, and every run must cut.
                    const qsizetype shown = ServiceText::characters(sample.unit).size();
                    // For a field and a 2-unit unit, 2 × 1,000 / 2 = 1,000 repeats, which is 2,000
                    // units after the prefix.
                    const QString sent = prefix + sample.unit.repeated(2 * rule.bound / shown);
                    SCOPED_TRACE(std::string(rule.name) + ", " + sample.name + " after " + prefix.toStdString());
                    const QString once = rule.clean(sent);
                    // Cleaning the cut output again must return it unchanged, ellipsis included.
                    EXPECT_TRUE(rule.clean(once) == once);
                    EXPECT_FALSE(UnrulyText::hasHalfAPair(once));
                    EXPECT_FALSE(UnrulyText::holdsSteering(once));
                    EXPECT_LE(once.size(), rule.bound);
                    // The cut may fall short of the bound, but by no more than 16 units.
                    EXPECT_GE(once.size(), rule.bound - 16);
                    ASSERT_TRUE(once.endsWith(cut));
                    const QString kept = once.chopped(1);
                    // The kept text must be a prefix of the cleaning of the whole input, so the
                    // cut only ever drops a tail.
                    ASSERT_TRUE(ServiceText::characters(sent).startsWith(kept));
                    // Past the prefix, the kept length must be a whole number of units, so no unit
                    // drawn as one is split. The check is skipped when the cut fell inside the
                    // prefix.
                    if (sample.drawnAsOne && kept.size() > prefix.size()) {
                        EXPECT_EQ((kept.size() - prefix.size()) % sample.unit.size(), 0);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace CleanedText
