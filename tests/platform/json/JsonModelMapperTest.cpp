/*
 * Tests JsonModelMapper through ModelRegistry on three gadgets: Plan, with renamed keys and nested
 * models; Dose, nested inside it; and Notice, whose texts are cleaned and cut.
 * ModelRegistry::create looks up a registered name and gives an invalid QVariant for an unknown
 * name, a non-object or a missing required property. toJson writes a model back under its renamed
 * keys. Each test calls registerOnce first, because create needs the names registered.
 */
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ModelRegistry.h"
#include "platform/json/ServiceText.h"
#include "support/UnrulyText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class Dose
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_CLASSINFO("optional", "count")
public:
    QString name;
    int count = -1;
    bool operator==(const Dose &) const = default;
};

// planId and title are read from the keys "id" and "planTitle", so an object that uses "planId" as
// a key is refused. The optional list leaves planId, title and doses required.
class Plan
{
    Q_GADGET
    Q_PROPERTY(QString planId MEMBER planId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QList<Dose> doses MEMBER doses)
    Q_PROPERTY(Dose first MEMBER first)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(QJsonValue extra MEMBER extra)
    Q_CLASSINFO("optional", "first,note,active,extra")
    Q_CLASSINFO("keys", "planId=id,title=planTitle")
public:
    QString planId;
    QString title;
    QList<Dose> doses;
    Dose first;
    QString note;
    bool active = false;
    // Keeps the sent value unchanged, so [1] stays an array.
    QJsonValue extra;
    bool operator==(const Plan &) const = default;
};

// A notice whose body is a document: every other text is a field.
class Notice
{
    // The "*" optional class info leaves every property optional. content marks body as the
    // model's document, which the text test expects cut at ServiceText::contentMaxLength rather
    // than ServiceText::maxLength.
    Q_GADGET
    Q_PROPERTY(QString noticeId MEMBER noticeId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QList<Dose> doses MEMBER doses)
    Q_CLASSINFO("optional", "*")
    Q_CLASSINFO("content", "body")
public:
    QString noticeId;
    QString title;
    QString body;
    QStringList tags;
    QList<Dose> doses;
    bool operator==(const Notice &) const = default;
};

// Registers the three names on the first call only; later tests in the same process skip the
// block.
void registerOnce()
{
    static bool done = false;
    if (!done) {
        ModelRegistry::instance().add<Dose>(QStringLiteral("Dose"));
        ModelRegistry::instance().add<Plan>(QStringLiteral("Plan"));
        ModelRegistry::instance().add<Notice>(QStringLiteral("Notice"));
        done = true;
    }
}

// Parses text and takes its object; text that is no object, or no JSON, gives an empty
// QJsonObject.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

Q_DECLARE_METATYPE(Dose)
Q_DECLARE_METATYPE(Plan)
Q_DECLARE_METATYPE(Notice)

TEST(JsonModelMapperTest, FillsRenamedKeysNestedArraysAndOptionalFields)
{
    registerOnce();
    // The quoted count "2" becomes the integer 2, "active":1 becomes true, and the key "unknown",
    // which matches no property, is ignored.
    const QVariant value = ModelRegistry::instance().create(
        QStringLiteral("Plan"), json(R"({"id":12,"planTitle":"早","doses":[{"name":"a","count":"2"},{"name":"b"}],
                 "first":{"name":"f"},"active":1,"extra":[1],"unknown":"ignored"})"));
    ASSERT_TRUE(value.canConvert<Plan>());
    const Plan plan = value.value<Plan>();
    EXPECT_EQ(plan.planId, QStringLiteral("12")); // numbers become text in text fields
    EXPECT_EQ(plan.title, QStringLiteral("早"));
    ASSERT_EQ(plan.doses.size(), 2);
    EXPECT_EQ(plan.doses[0].count, 2);
    // The second dose sent no count, so its -1 default remains.
    EXPECT_EQ(plan.doses[1].count, -1);
    EXPECT_EQ(plan.first.name, QStringLiteral("f"));
    EXPECT_TRUE(plan.active);
    EXPECT_TRUE(plan.note.isNull()) << "an absent optional text stays absent";

    const Plan withEmptyNote =
        ModelRegistry::instance()
            .create(QStringLiteral("Plan"), json(R"({"id":"1","planTitle":"","doses":[],"note":""})"))
            .value<Plan>();
    EXPECT_FALSE(withEmptyNote.note.isNull()) << "an empty text is stored, not dropped";
    EXPECT_TRUE(withEmptyNote.note.isEmpty());
    EXPECT_FALSE(withEmptyNote.title.isNull());
    // extra holds the sent [1] as an array value.
    EXPECT_EQ(plan.extra, QJsonValue(QJsonArray{1}));
}

TEST(JsonModelMapperTest, RefusesObjectsMissingARequiredProperty)
{
    registerOnce();
    const char *refused[] = {
        R"({"planTitle":"t","doses":[]})",                     // id missing
        R"({"id":null,"planTitle":"t","doses":[]})",           // null counts as missing
        R"({"planId":"1","planTitle":"t","doses":[]})",        // the property name is not the key
        R"({"id":"1","planTitle":"t"})",                       // required array missing
        R"({"id":"1","planTitle":"t","doses":[{"count":1}]})", // an element misses its name
        R"({"id":"1","planTitle":"t","doses":{"name":"x"}})",  // not an array
        R"({"id":{},"planTitle":"t","doses":[]})",             // wrong type for a required text
    };
    // Each text breaks exactly one rule, and each must give an invalid QVariant.
    for (const char *text : refused)
        EXPECT_FALSE(ModelRegistry::instance().create(QStringLiteral("Plan"), json(text)).isValid()) << text;
    // The minimal object that the refused texts depart from is accepted.
    EXPECT_TRUE(ModelRegistry::instance()
                    .create(QStringLiteral("Plan"), json(R"({"id":"1","planTitle":"t","doses":[]})"))
                    .isValid());
}

TEST(JsonModelMapperTest, UnknownNamesAndNonObjectsYieldNoData)
{
    registerOnce();
    // An unknown name, an array and an undefined value each give an invalid QVariant instead of a
    // default model.
    EXPECT_FALSE(ModelRegistry::instance().create(QStringLiteral("NoSuchModel"), QJsonObject{}).isValid());
    EXPECT_FALSE(ModelRegistry::instance().create(QStringLiteral("Dose"), QJsonArray{}).isValid());
    EXPECT_FALSE(ModelRegistry::instance().create(QStringLiteral("Dose"), QJsonValue()).isValid());
}

TEST(JsonModelMapperTest, WritesBackThePropertiesThatHaveAValue)
{
    registerOnce();
    Plan plan;
    plan.planId = QStringLiteral("7");
    plan.title = QStringLiteral("t");
    // Only planId and title are set; toJson writes them under "id" and "planTitle".
    const QJsonObject out = JsonModelMapper::toJson(plan);
    EXPECT_EQ(out.value(QStringLiteral("id")).toString(), QStringLiteral("7"));
    EXPECT_EQ(out.value(QStringLiteral("planTitle")).toString(), QStringLiteral("t"));
    // A null note and an undefined extra are left out, not written as empty or null.
    EXPECT_FALSE(out.contains(QStringLiteral("note")));
    EXPECT_FALSE(out.contains(QStringLiteral("extra")));
}

// Every text member is filled as every reader hands a service text on, by
// either road (the parsed object, the bytes): without what steers or hides,
// a field within 1,000 units, the model's document within 100,000, and an
// id, a 20-digit number too, exactly as sent.
TEST(JsonModelMapperTest, TextMembersAreFilledCleaned)
{
    registerOnce();
    // The expected texts keep emojiAfterThai and lose steering, so this suffix shows which part
    // the cleaning drops.
    const QString poison = UnrulyText::steering() + UnrulyText::emojiAfterThai();
    // 200,000 characters are past both the field limit and the document limit.
    const QString long200k = QStringLiteral("字").repeated(200000);
    const QJsonObject sent{
        {QStringLiteral("noticeId"), UnrulyText::steering() + QStringLiteral("12345678901234567890")},
        {QStringLiteral("title"), QStringLiteral("停诊通知") + poison},
        {QStringLiteral("body"), long200k},
        {QStringLiteral("tags"), QJsonArray{QStringLiteral("\u202e门诊"), QStringLiteral("急诊") + poison}},
        {QStringLiteral("doses"), QJsonArray{QJsonObject{{QStringLiteral("name"), long200k + poison}}}},
    };
    // The same object as compact bytes feeds the second road.
    const QByteArray bytes = QJsonDocument(sent).toJson(QJsonDocument::Compact);
    const QString ellipsis(QChar(0x2026));
    Notice expected;
    // The steering prefix is dropped, but all 20 digits are kept as text.
    expected.noticeId = QStringLiteral("12345678901234567890");
    expected.title = QStringLiteral("停诊通知") + UnrulyText::emojiAfterThai();
    // body is the content member, cut to contentMaxLength - 1 characters plus an ellipsis, so it
    // ends exactly contentMaxLength long.
    expected.body = QStringLiteral("字").repeated(ServiceText::contentMaxLength - 1) + ellipsis;
    expected.tags = {QStringLiteral("门诊"), QStringLiteral("急诊") + UnrulyText::emojiAfterThai()};
    Dose dose;
    // A nested model's text field is cut at maxLength in the same way, with the ellipsis as its
    // last character.
    dose.name = QStringLiteral("字").repeated(ServiceText::maxLength - 1) + ellipsis;
    expected.doses = {dose};

    Notice parsed;
    ASSERT_TRUE(JsonModelMapper::fill(Notice::staticMetaObject, &parsed, sent));
    // Compares whole notices and prints only the title on failure.
    EXPECT_TRUE(parsed == expected) << parsed.title.toStdString();
    Notice pulled;
    ASSERT_TRUE(JsonModelMapper::fill(Notice::staticMetaObject, &pulled, QByteArrayView(bytes)));
    EXPECT_TRUE(pulled == expected) << pulled.title.toStdString();

    // A number too long for 64 bits, read from the bytes, keeps every digit.
    Notice numbered;
    ASSERT_TRUE(JsonModelMapper::fill(Notice::staticMetaObject, &numbered,
                                      QByteArrayView(R"({"noticeId":12345678901234567890,"title":"\u0007x"})")));
    EXPECT_EQ(numbered.noticeId, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(numbered.title, QStringLiteral("x"));
}

#include "JsonModelMapperTest.moc"

TEST(JsonModelMapperTest, IntegerPropertiesAreRangeChecked)
{
    registerOnce();
    struct Case
    {
        const char *count; // JSON text of the value
        int expected;      // -1: left unset
    } cases[] = {{"12", 12},        {"12.7", 12},           {"-12.7", -12},
                 {"1e19", INT_MAX}, {"-1e300", INT_MIN},    {"4294967296", INT_MAX},
                 {R"("7")", 7},     {R"("1e19")", INT_MAX}, {R"("nan")", -1},
                 {R"("inf")", -1},  {R"("-inf")", -1},      {R"("abc")", -1},
                 {"true", 1}};
    // Each count is filled into a Dose through fromJson. 1e19 and 4294967296 clamp to INT_MAX,
    // -1e300 to INT_MIN, -12.7 truncates to -12, and true reads as 1. Quoted text that is no
    // finite number leaves count at -1, while the dose is still accepted because count is
    // optional.
    for (const Case &c : cases) {
        const auto dose =
            JsonModelMapper::fromJson<Dose>(json((QByteArray(R"({"name":"n","count":)") + c.count + "}").constData()));
        ASSERT_TRUE(dose.has_value()) << c.count;
        EXPECT_EQ(dose->count, c.expected) << c.count;
    }
}
