/*
 * Checks that a plan decoded straight from its bytes with JsonModelMapper::fill matches one
 * decoded from the document that JsonText::parse builds. For each listed input, both roads must
 * succeed with equal models and equal written-back JSON, or both must refuse. BytesDose and
 * BytesPlan are gadgets registered once with ModelRegistry, and each test calls
 * registerBytesModels before it decodes. fromDocument and fromBytes are the two roads, and each
 * gives nullopt on refusal. A second test runs long numbers through both roads, and a third
 * compares JsonReader::isStrict with what QJsonDocument accepts.
 */
#include "platform/json/JsonModelMapper.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/ModelRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

// Decoding from the bytes must give what decoding from the parsed document
// gives: the same model, or the same refusal.
namespace {

// A nested model in which name is required and count is optional.
class BytesDose
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_CLASSINFO("optional", "count")
public:
    QString name;
    // -1 marks a count that the input did not set, so a test can tell it from a sent 0.
    int count = -1;
    // The defaulted comparison covers every member, so comparing two plans also compares their
    // doses element by element.
    bool operator==(const BytesDose &) const = default;
};

// Holds one property of each kind the mapper fills: texts, a list of models, a nested model, a
// bool, a double, a 64-bit integer, a raw JSON value and a text list. The keys class info reads
// planId from "id" and title from "planTitle". After the optional list, only planId, title and
// doses are required. stamp is also listed as checked, so the checkedUnreadable case, whose stamp
// is "nan", expects the whole plan to be refused.
class BytesPlan
{
    Q_GADGET
    Q_PROPERTY(QString planId MEMBER planId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QList<BytesDose> doses MEMBER doses)
    Q_PROPERTY(BytesDose first MEMBER first)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(double weight MEMBER weight)
    Q_PROPERTY(qint64 stamp MEMBER stamp)
    Q_PROPERTY(QJsonValue extra MEMBER extra)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_CLASSINFO("optional", "first,note,active,weight,stamp,extra,tags")
    Q_CLASSINFO("checked", "stamp")
    Q_CLASSINFO("keys", "planId=id,title=planTitle")
public:
    QString planId;
    QString title;
    QList<BytesDose> doses;
    BytesDose first;
    QString note;
    bool active = false;
    double weight = -1;
    // -1 stays when stamp is absent, so the cases can tell an unset stamp from one that was sent.
    qint64 stamp = -1;
    // Keeps whatever JSON value was sent, whether an object, an array or null.
    QJsonValue extra;
    QStringList tags;
    bool operator==(const BytesPlan &) const = default;
};

// The function-local static runs its lambda once per process, so every parameterized run can call
// this without adding the names a second time.
void registerBytesModels()
{
    static const bool done = [] {
        ModelRegistry::instance().add<BytesDose>(QStringLiteral("BytesDose"));
        ModelRegistry::instance().add<BytesPlan>(QStringLiteral("BytesPlan"));
        return true;
    }();
    (void)done;
}

// The first road: only a top-level object is mapped, so an array, a scalar or a failed parse gives
// nullopt, as the notAnObject and empty cases expect.
std::optional<BytesPlan> fromDocument(const QByteArray &bytes)
{
    // The document as the app parses an answer the pull reader was unsure of.
    const QJsonDocument document = JsonText::parse(bytes);
    if (!document.isObject())
        return std::nullopt;
    return JsonModelMapper::fromJson<BytesPlan>(document.object());
}

// The second road: fill writes into a default plan through the gadget's meta-object straight from
// the bytes. When fill refuses, whatever it left in plan is dropped and only nullopt is returned.
std::optional<BytesPlan> fromBytes(const QByteArray &bytes)
{
    BytesPlan plan;
    if (!JsonModelMapper::fill(BytesPlan::staticMetaObject, &plan, bytes))
        return std::nullopt;
    return plan;
}

// name becomes the generated test's suffix, json is the input, and decodes is what the document
// road must give.
struct BytesCase
{
    const char *name;
    const char *json;
    bool decodes;
};

class JsonModelBytesTest : public ::testing::TestWithParam<BytesCase>
{
};

} // namespace

Q_DECLARE_METATYPE(BytesDose)
Q_DECLARE_METATYPE(BytesPlan)

TEST_P(JsonModelBytesTest, DecodesAsTheParsedDocumentDoes)
{
    registerBytesModels();
    const QByteArray bytes(GetParam().json);
    const std::optional<BytesPlan> expected = fromDocument(bytes);
    const std::optional<BytesPlan> read = fromBytes(bytes);
    // Checks the case's expectation against the document road first, so a parser change shows up
    // as a stale case rather than as a mismatch between the roads.
    ASSERT_EQ(expected.has_value(), GetParam().decodes) << "the case's own expectation is stale";
    ASSERT_EQ(read.has_value(), expected.has_value());
    // Both roads refused, so nothing is left to compare.
    if (!read)
        return;
    EXPECT_EQ(*read, *expected);
    // Empty and absent texts stay apart, as written back.
    EXPECT_EQ(JsonModelMapper::toJson(*read), JsonModelMapper::toJson(*expected));
    // Round-trips the read plan through QVariant, which needs the Q_DECLARE_METATYPE lines, and
    // checks the doses list keeps its size.
    EXPECT_EQ(QVariant::fromValue(*read).value<BytesPlan>().doses.size(), expected->doses.size());
}

// The first dose sets count and the second leaves it at -1; doses is required, so nearly every
// case splices this in between its raw-string pieces.
#define DOSES R"("doses":[{"name":"a","count":2},{"name":"b"}])"
// The name lambda turns each case's name into the test's suffix, so names must stay unique
// identifiers. In repeatedKeyLater the required title is first null and then "t", and both roads
// must accept, so the later key is the one that counts.
INSTANTIATE_TEST_SUITE_P(
    Inputs, JsonModelBytesTest,
    ::testing::Values(
        BytesCase{"plain", R"({"id":"7","planTitle":"早","note":"","active":true,"weight":1.5,"stamp":"42",)" DOSES "}",
                  true},
        BytesCase{"keysInAnyOrder", R"({)" DOSES R"(,"planTitle":"t","id":7,"extra":{"k":[1,2]},"tags":["x",3]})",
                  true},
        BytesCase{"escapes", R"({"id":"a\"b\\c\/\n\u00e9\ud83d\ude00","planTitle":"\u738b",)" DOSES "}", true},
        BytesCase{"emptyTexts", R"({"id":"","planTitle":"",)" DOSES "}", true},
        BytesCase{"numbersAsTexts",
                  R"({"id":1e3,"planTitle":-0,"weight":"2.5","active":"true","stamp":12345678901234,)" DOSES "}", true},
        BytesCase{"bigNumbers", R"({"id":12345678901234567890,"planTitle":0.1,"weight":1e308,"stamp":1e30,)" DOSES "}",
                  true},
        BytesCase{"nullOptionals", R"({"id":"1","planTitle":"t","note":null,"first":null,"extra":null,)" DOSES "}",
                  true},
        BytesCase{"nestedModel", R"({"id":"1","planTitle":"t","first":{"name":"f","count":"9"},)" DOSES "}", true},
        BytesCase{"wrongTypeOptionalLeftUnset", R"({"id":"1","planTitle":"t","first":[1],"note":{},)" DOSES "}", true},
        BytesCase{"missingRequired", R"({"id":"1",)" DOSES "}", false},
        BytesCase{"nullRequired", R"({"id":"1","planTitle":null,)" DOSES "}", false},
        BytesCase{"dosesNotAList", R"({"id":"1","planTitle":"t","doses":{}})", false},
        BytesCase{"doseNotAnObjectLeftOut", R"({"id":"1","planTitle":"t","doses":[{"name":"a"},7,"b",{"name":"c"}]})",
                  true},
        BytesCase{"doseMissingName", R"({"id":"1","planTitle":"t","doses":[{"count":1}]})", false},
        BytesCase{"checkedUnreadable", R"({"id":"1","planTitle":"t","stamp":"nan",)" DOSES "}", false},
        BytesCase{"repeatedKeyLater", R"({"id":"1","planTitle":null,"planTitle":"t",)" DOSES "}", true},
        BytesCase{"repeatedKeyNested", R"({"id":"1","planTitle":"t","doses":[{"name":"a","name":"b"}]})", true},
        BytesCase{"escapedKey", R"({"\u0069d":"1","planTitle":"t",)" DOSES "}", true},
        BytesCase{"trailingBytes", R"({"id":"1","planTitle":"t",)" DOSES "} x", false},
        BytesCase{"trailingComma", R"({"id":"1","planTitle":"t",)" DOSES ",}", false},
        BytesCase{"leadingZero", R"({"id":01,"planTitle":"t",)" DOSES "}", false},
        BytesCase{"loneSurrogate", R"({"id":"\ud800","planTitle":"t",)" DOSES "}", true},
        BytesCase{"invalidUtf8", "{\"id\":\"\xc3\x28\",\"planTitle\":\"t\"," DOSES "}", false},
        BytesCase{"controlCharacter", "{\"id\":\"a\tb\",\"planTitle\":\"t\"," DOSES "}", true},
        BytesCase{"notAnObject", R"([{"id":"1"}])", false}, BytesCase{"empty", "", false},
        BytesCase{"truncated", R"({"id":"1","planTitle":"t","doses":[{"name":"a")", false}),
    [](const auto &info) { return std::string(info.param.name); });

// A long number in a text or integer field keeps every digit on both roads:
// from the parsed document and straight from the bytes.
TEST(JsonModelBytesTest, LongNumbersKeepEveryDigit)
{
    registerBytesModels();
    constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
    // json is the literal placed in three spots, text is what planId and the single tag must read,
    // and stamp is the integer the checked stamp must hold.
    struct Case
    {
        const char *json;
        const char *text;
        qint64 stamp;
    } cases[] = {
        {"13800138000", "13800138000", 13800138000LL},
        {"6222021234567891", "6222021234567891", 6222021234567891LL},
        {"62220212345678901", "62220212345678901", 62220212345678901LL},
        {"110101199003074519", "110101199003074519", 110101199003074519LL},
        {"-110101199003074519", "-110101199003074519", -110101199003074519LL},
        {"9223372036854775807", "9223372036854775807", kMax64},
        // Past 64 bits: the digits as sent, the integer clamped.
        {"9223372036854775808", "9223372036854775808", kMax64},
        {"9558801001234567890", "9558801001234567890", kMax64},
        {"12345678901234567890", "12345678901234567890", kMax64},
        {"-12345678901234567890", "-12345678901234567890", kMin64},
        {"1380013800.5", "1380013800.5", 1380013800LL},
        {"-0.25", "-0.25", 0},
        {"0", "0", 0},
        {"1e21", "1e+21", kMax64},
    };
    for (const Case &c : cases) {
        // The same literal fills a renamed text field, a text-list element and the integer stamp.
        // For example, 1e21 reads as the text "1e+21" and clamps stamp to the largest qint64, and
        // -0.25 keeps its text while stamp becomes 0. doses is empty but present because it is
        // required.
        const QByteArray bytes = QByteArray(R"({"id":)") + c.json + R"(,"planTitle":"t","doses":[],"tags":[)" + c.json
                                 + R"(],"stamp":)" + c.json + "}";
        // Both roads must pass the same three checks on every case.
        const std::optional<BytesPlan> read[] = {fromDocument(bytes), fromBytes(bytes)};
        for (const std::optional<BytesPlan> &plan : read) {
            ASSERT_TRUE(plan.has_value()) << bytes.constData();
            EXPECT_EQ(plan->planId, QString::fromLatin1(c.text)) << bytes.constData();
            EXPECT_EQ(plan->tags, QStringList{QString::fromLatin1(c.text)}) << bytes.constData();
            EXPECT_EQ(plan->stamp, c.stamp) << bytes.constData();
        }
        // Whole digits sent as text read as the same integer.
        if (QByteArray(c.json).contains('e') || QByteArray(c.json).contains('.'))
            continue;
        // Only stamp is quoted here; tags is left out because it is optional.
        const QByteArray quoted = QByteArray(R"({"id":"1","planTitle":"t","doses":[],"stamp":")") + c.json + "\"}";
        for (const std::optional<BytesPlan> &plan : {fromDocument(quoted), fromBytes(quoted)}) {
            ASSERT_TRUE(plan.has_value()) << quoted.constData();
            EXPECT_EQ(plan->stamp, c.stamp) << quoted.constData();
        }
    }
}

// Strict JSON is what both readers accept alike; the rest is left to the
// document parser, never read differently.
TEST(JsonReaderTest, StrictOnlyWhereTheDocumentParserAgrees)
{
    // strict is what JsonReader::isStrict must answer. Every strict text must also parse with
    // QJsonDocument, while non-strict ones are left to the parser and are not checked against it
    // here.
    struct Case
    {
        const char *json;
        bool strict;
    } cases[] = {{R"({"a":[1,-2.5e3,true,false,null,"x\u00e9"]})", true},
                 {" [ ] ", true},
                 {R"({"a":{"b":{}}})", true},
                 {"\"text\"", false}, // no object or array at the top
                 {"{} {}", false},
                 {R"({"a":01})", false},
                 {R"({"a":1.})", false},
                 {R"({"a":1e400})", false},
                 {R"({"a\n":1})", false}, // keys with escapes are the parser's
                 {R"({"a":"\ud800"})", false},
                 {"{\"a\":\"\xed\xa0\x80\"}", false},
                 {R"({"a":tru})", false},
                 {"", false}};
    for (const Case &c : cases) {
        EXPECT_EQ(JsonReader::isStrict(c.json), c.strict) << c.json;
        if (c.strict) {
            EXPECT_FALSE(QJsonDocument::fromJson(c.json).isNull()) << c.json;
        }
    }
    // Nesting deeper than the reader goes is left to the parser too.
    EXPECT_FALSE(JsonReader::isStrict(QByteArray(100, '[') + QByteArray(100, ']')));
    // Fifty levels of nesting are strict and a hundred are not, so the reader's depth limit lies
    // between the two.
    EXPECT_TRUE(JsonReader::isStrict(QByteArray(50, '[') + QByteArray(50, ']')));
}

#include "JsonModelBytesTest.moc"
