#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/ServiceText.h"
#include "platform/json/ServiceValue.h"
#include "platform/net/HttpResult.h"
#include "support/UnrulyText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// One JSON value as each road by which an answer reaches a reader gives it:
// the document parser's (an answer the pull reader was unsure of), the pull
// reader's (a model's fields), a span the pull reader passed over (raw data)
// and the parsed answer the client hands over.
QList<QPair<const char *, QJsonValue>> roads(const QByteArray &json)
{
    const QByteArray list = QByteArray("[") + json + "]";
    QList<QPair<const char *, QJsonValue>> out;
    out.append({"document", JsonText::parse(list).array().at(0)});

    JsonReader reader(list);
    QJsonValue pulled(QJsonValue::Undefined);
    if (reader.enterArray() && reader.nextElement()) {
        QString text;
        QByteArrayView span;
        switch (reader.peek()) {
        case JsonReader::Token::Number:
            reader.readNumber(pulled);
            break;
        case JsonReader::Token::String:
            if (reader.readString(text))
                pulled = text;
            break;
        default:
            if (reader.skipValue(&span))
                pulled = JsonText::value(span, reader.longIntegers());
            break;
        }
    }
    out.append({"reader", pulled});

    JsonReader passing(list);
    QByteArrayView span;
    const bool passed = passing.enterArray() && passing.nextElement() && passing.skipValue(&span);
    out.append({"span", passed ? JsonText::value(span, passing.longIntegers()) : QJsonValue(QJsonValue::Undefined)});

    HttpResult result;
    result.setBody(QByteArray(R"({"data":)") + json + "}");
    out.append({"answer", result.json().toObject().value(QStringLiteral("data"))});
    return out;
}

} // namespace

// Phones, cards, ids and order numbers come as JSON numbers from some service
// versions: every digit is shown and sent on, whatever the length, cleaned
// as every text is.
TEST(ServiceValueTest, NumbersReadAsTheirExactText)
{
    struct Case
    {
        const char *json;
        const char *text;
    } cases[] = {
        {"13800138000", "13800138000"},                     // a phone, 11 digits
        {"6222021234567891", "6222021234567891"},           // a card, 16 digits
        {"62220212345678901", "62220212345678901"},         // 17 digits: beyond a double's exact range
        {"110101199003074519", "110101199003074519"},       // an ID number, 18 digits
        {"-110101199003074519", "-110101199003074519"},     //
        {"9223372036854775807", "9223372036854775807"},     // the largest 64-bit integer
        {"-9223372036854775808", "-9223372036854775808"},   //
        {"9223372036854775808", "9223372036854775808"},     // beyond 64 bits: the literal's digits
        {"9558801001234567890", "9558801001234567890"},     // a bank card of 19 digits
        {"-9223372036854775809", "-9223372036854775809"},   //
        {"12345678901234567890", "12345678901234567890"},   // an order id of 20 digits
        {"123456789012345678901", "123456789012345678901"}, //
        {"99999999999999999999999999", "99999999999999999999999999"},
        {"1e20", "100000000000000000000"},                // whole numbers below 1e21 stay digits
        {"9558801001234567890.5", "9558801001234567000"}, // not whole: a double's shortest digits
        {"1e21", "1e+21"},                                //
        {"-13800138000", "-13800138000"},                 //
        {"13800138000.0", "13800138000"},                 //
        {"1.5e17", "150000000000000000"},                 //
        {"12.5", "12.5"},                                 //
        {"-0.25", "-0.25"},                               //
        {"0.1", "0.1"},                                   // shortest, never 0.10000000000000001
        {"3.14159265358979", "3.14159265358979"},         // never six digits
        {"1380013800.5", "1380013800.5"},                 //
        {"1e-7", "1e-07"},                                //
        {"0", "0"},                                       //
        {"-0", "0"},                                      //
        {R"("13800138000")", "13800138000"},              // text as sent
        {R"(" 007 ")", " 007 "},                          //
        {R"("")", ""},                                    //
        {"true", ""},                                     // anything else is empty
        {"null", ""},                                     //
        {"[1]", ""},                                      //
        {R"({"a":1})", ""},                               //
    };
    for (const Case &c : cases) {
        for (const auto &[road, value] : roads(c.json)) {
            ASSERT_FALSE(value.isUndefined()) << c.json << " by the " << road;
            EXPECT_EQ(ServiceValue::text(value), QString::fromLatin1(c.text)) << c.json << " by the " << road;
            EXPECT_EQ(ServiceValue::content(value), QString::fromLatin1(c.text)) << c.json << " by the " << road;
            EXPECT_EQ(ServiceValue::numberText(value), value.isString() ? QString() : QString::fromLatin1(c.text))
                << c.json << " by the " << road;
        }
    }
}

// Values made in the app rather than parsed follow the same rule.
TEST(ServiceValueTest, BuiltValuesFollowTheSameRule)
{
    EXPECT_EQ(ServiceValue::text(QJsonValue(qint64(110101199003074519))), QStringLiteral("110101199003074519"));
    EXPECT_EQ(ServiceValue::text(QJsonValue(13800138000.0)), QStringLiteral("13800138000"));
    EXPECT_EQ(ServiceValue::text(QJsonValue(0.5)), QStringLiteral("0.5"));
    EXPECT_EQ(ServiceValue::text(QJsonValue(-2147483649.0)), QStringLiteral("-2147483649"));
    // Beyond any integer: never a clamped or wrapped one.
    EXPECT_EQ(ServiceValue::text(QJsonValue(1e300)), QStringLiteral("1e+300"));
    EXPECT_EQ(ServiceValue::text(QJsonValue(QJsonObject())), QString());
    EXPECT_EQ(ServiceValue::text(QJsonValue(QJsonValue::Undefined)), QString());
}

// Every road hands a reader the same clean text: what steers or hides is
// gone, a field is bounded at 1,000 units and a document at 100,000, and an
// id or a number reads exactly as sent. Only the exact text keeps it all.
TEST(ServiceValueTest, TextsAreReadCleanedByEveryRoad)
{
    const QString poison = UnrulyText::steering() + UnrulyText::emojiAfterThai();
    const QString long200k = QStringLiteral("字").repeated(200000);
    const QString ellipsis(QChar(0x2026));
    const struct
    {
        const char *name;
        QJsonValue sent;
        QString text;
        QString content;
    } cases[] = {
        {"a poisoned name", QStringLiteral("张三") + poison, QStringLiteral("张三") + UnrulyText::emojiAfterThai(),
         QStringLiteral("张三") + UnrulyText::emojiAfterThai()},
        {"an id among steering characters", UnrulyText::steering() + QStringLiteral("100123") + UnrulyText::steering(),
         QStringLiteral("100123"), QStringLiteral("100123")},
        {"an order id of 20 digits as text", QStringLiteral("12345678901234567890"),
         QStringLiteral("12345678901234567890"), QStringLiteral("12345678901234567890")},
        {"200,000 characters", long200k, QStringLiteral("字").repeated(ServiceText::maxLength - 1) + ellipsis,
         QStringLiteral("字").repeated(ServiceText::contentMaxLength - 1) + ellipsis},
        {"a number", QJsonValue(qint64(13800138000)), QStringLiteral("13800138000"), QStringLiteral("13800138000")},
        {"no text", QJsonValue(true), QString(), QString()},
    };
    for (const auto &c : cases) {
        const QByteArray json = QJsonDocument(QJsonArray{c.sent}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
        for (const auto &[road, value] : roads(json)) {
            ASSERT_FALSE(value.isUndefined()) << c.name << " by the " << road;
            EXPECT_TRUE(ServiceValue::text(value) == c.text) << c.name << " by the " << road;
            EXPECT_TRUE(ServiceValue::content(value) == c.content) << c.name << " by the " << road;
            EXPECT_TRUE(ServiceValue::exactText(value) == (c.sent.isString() ? c.sent.toString() : c.text))
                << c.name << " by the " << road;
        }
    }
}

// A list's answer: no data is the service's "none", an empty list; `{}`, or
// data without the list where it lies, is not known, never "none".
TEST(ServiceValueTest, AListIsNoDataOrItsListNeverAnObjectWithout)
{
    const struct
    {
        const char *data; // nullptr: no data
        std::optional<int> rows;
    } cases[] = {
        {nullptr, 0},
        {"null", 0},
        {R"({"result":{"list":[{"a":1},{"b":2}]}})", 2},
        {R"({"result":{"list":[]}})", 0},
        {R"({"result":{"list":null}})", 0},
        {R"({"result":{"list":[1,"x"]},"other":1})", 2}, // the rows' reader leaves out what is no row
        {"{}", std::nullopt},
        {R"({"result":{}})", std::nullopt},
        {R"({"result":[]})", std::nullopt},
        {R"({"result":null})", std::nullopt},
        {R"({"list":[{"a":1}]})", std::nullopt},
        {R"({"result":{"list":{}}})", std::nullopt},
        {R"({"result":{"list":"[]"}})", std::nullopt},
        {R"({"result":{"list":0}})", std::nullopt},
        {"[]", std::nullopt},
        {R"("text")", std::nullopt},
    };
    for (const auto &c : cases) {
        const QJsonValue data =
            c.data ? QJsonDocument::fromJson(QByteArray("{\"v\":") + c.data + "}").object().value(QStringLiteral("v"))
                   : QJsonValue(QJsonValue::Undefined);
        const std::optional<QJsonArray> list = ServiceValue::list(data, {u"result", u"list"});
        EXPECT_EQ(list.has_value(), c.rows.has_value()) << (c.data ? c.data : "no data");
        if (list && c.rows) {
            EXPECT_EQ(list->size(), *c.rows) << (c.data ? c.data : "no data");
        }
    }
}
