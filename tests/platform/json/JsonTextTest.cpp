/*
 * Tests JsonText, which quotes whole-number literals past 64 bits so that the parsed document
 * keeps their digits as text. It also checks that JsonReader, pulling values from the same bytes,
 * gives equal values. quoteLongIntegers reports whether it rewrote anything and writes out only
 * when it did. value turns a span the reader skipped into a QJsonValue, using the reader's
 * longIntegers flag to decide whether long numbers need quoting.
 */
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Only a whole-number literal past 64 bits standing where a value stands is
// written as a text; everything else keeps its bytes, so the document parser
// accepts and refuses what it did, but for one literal: a whole number past
// the largest double (309 digits and more), which the parser refuses as a
// number and now reads as the text of its digits.
TEST(JsonTextTest, QuotesOnlyLongWholeNumbersWhereAValueStands)
{
    // Both literals are too large for a double: one is 309 nines, the other a negated 1 followed
    // by 400 zeros.
    const QByteArray pastDouble(309, '9'), farPastDouble = "-1" + QByteArray(400, '0');
    const QByteArray pastDoubleJson = R"({"a":)" + pastDouble + "}",
                     pastDoubleQuoted = R"({"a":")" + pastDouble + R"("})",
                     farPastDoubleJson = "[" + farPastDouble + "]",
                     farPastDoubleQuoted = R"([")" + farPastDouble + R"("])";
    // What the document parser accepts: the bytes as given and once quoted,
    // neither, or only once quoted.
    enum class Accepted { Both, Neither, OnlyQuoted };
    // quoted is the exact text quoteLongIntegers must write, or nullptr when it must report no
    // change; "within 64 bits" shows that 9223372036854775807 and -9223372036854775808 stay
    // numbers.
    struct Case
    {
        const char *name;
        const char *json;
        const char *quoted; // nullptr: nothing to quote
        Accepted accepted;
    } cases[] = {
        {"a member", R"({"card":9558801001234567890})", R"({"card":"9558801001234567890"})", Accepted::Both},
        {"list elements", "[12345678901234567890, -9223372036854775809,1]",
         R"(["12345678901234567890", "-9223372036854775809",1])", Accepted::Both},
        {"nested, blanks around", "{\"a\" :\n[ {\"b\": 99999999999999999999 } ]}",
         "{\"a\" :\n[ {\"b\": \"99999999999999999999\" } ]}", Accepted::Both},
        {"after a string with escapes", R"({"k\"":"x\\","v":10000000000000000000})",
         R"({"k\"":"x\\","v":"10000000000000000000"})", Accepted::Both},
        {"within 64 bits", R"({"a":9223372036854775807,"b":-9223372036854775808})", nullptr, Accepted::Both},
        {"a fraction or an exponent", R"({"a":12345678901234567890.0,"b":12345678901234567890e0})", nullptr,
         Accepted::Both},
        {"digits inside a text", R"({"a":"12345678901234567890"})", nullptr, Accepted::Both},
        {"digits in a key's place", R"({12345678901234567890:1})", nullptr, Accepted::Neither},
        {"digits after a value", R"([1 12345678901234567890])", nullptr, Accepted::Neither},
        {"at the top", "12345678901234567890", nullptr, Accepted::Neither},
        {"an unclosed text", R"({"a":"12345678901234567890)", nullptr, Accepted::Neither},
        {"more closed than opened", R"(]],12345678901234567890)", nullptr, Accepted::Neither},
        {"past the largest double", pastDoubleJson.constData(), pastDoubleQuoted.constData(), Accepted::OnlyQuoted},
        {"far past it, negative", farPastDoubleJson.constData(), farPastDoubleQuoted.constData(), Accepted::OnlyQuoted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The marker shows whether a call that must not write left out alone.
        QByteArray out = "untouched";
        EXPECT_EQ(JsonText::quoteLongIntegers(c.json, out), c.quoted != nullptr);
        EXPECT_EQ(out, c.quoted ? QByteArray(c.quoted) : QByteArray("untouched"));
        QJsonParseError before, after;
        QJsonDocument::fromJson(c.json, &before);
        // The parse errors before and after quoting show that quoting changes acceptance only for
        // the literals past a double.
        JsonText::parse(c.json, &after);
        EXPECT_EQ(before.error == QJsonParseError::NoError, c.accepted == Accepted::Both);
        EXPECT_EQ(after.error == QJsonParseError::NoError, c.accepted != Accepted::Neither);
    }
    // Such a literal reads as its digits, as any whole number past 64 bits does.
    EXPECT_EQ(JsonText::parse(pastDoubleJson).object().value("a"), QJsonValue(QString::fromLatin1(pastDouble)));
    EXPECT_EQ(JsonText::parse(farPastDoubleJson).array().at(0), QJsonValue(QString::fromLatin1(farPastDouble)));
}

TEST(JsonTextTest, TheDocumentAndThePullReaderKeepTheSameDigits)
{
    // cardNo, orderId and the nested id are past 64 bits and read as texts, while fee stays the
    // double 12.5.
    const QByteArray answer =
        R"({"cardNo":9558801001234567890,"orderId":12345678901234567890,"phone":13800138000,"fee":12.5,)"
        R"("rows":[{"id":-12345678901234567890}]})";
    const QJsonObject document = JsonText::parse(answer).object();
    EXPECT_EQ(document.value("cardNo"), QJsonValue("9558801001234567890"));
    EXPECT_EQ(document.value("orderId"), QJsonValue("12345678901234567890"));
    EXPECT_EQ(document.value("phone"), QJsonValue(qint64(13800138000))) << "a number within 64 bits stays one";
    EXPECT_EQ(document.value("fee"), QJsonValue(12.5));
    EXPECT_EQ(document.value("rows")[0]["id"], QJsonValue("-12345678901234567890"));

    // Pulls the same object key by key: numbers go through readNumber, and every other value is
    // skipped as a span and converted with the flag the reader set.
    JsonReader reader(answer);
    ASSERT_TRUE(reader.enterObject());
    QByteArrayView key;
    QJsonObject pulled;
    while (reader.nextKey(key)) {
        QJsonValue value;
        QByteArrayView span;
        if (reader.peek() == JsonReader::Token::Number)
            ASSERT_TRUE(reader.readNumber(value));
        else if (reader.skipValue(&span))
            value = JsonText::value(span, reader.longIntegers());
        pulled.insert(QString::fromLatin1(key), value);
    }
    EXPECT_TRUE(reader.atEnd());
    // The flag is set because the reader met long numbers on the way.
    EXPECT_TRUE(reader.longIntegers());
    EXPECT_EQ(pulled, document);
}

TEST(JsonTextTest, AReaderThatMetNoLongNumberLeavesItsSpansAsTheyAre)
{
    // The only long digits sit inside a text, so the reader never meets a long number and its flag
    // stays false.
    JsonReader reader(R"([[1,2.5,"12345678901234567890"]])");
    QByteArrayView span;
    ASSERT_TRUE(reader.enterArray() && reader.nextElement() && reader.skipValue(&span));
    EXPECT_FALSE(reader.longIntegers());
    EXPECT_EQ(JsonText::value(span, reader.longIntegers()), QJsonValue(QJsonArray{1, 2.5, "12345678901234567890"}));
    EXPECT_TRUE(JsonText::value(QByteArrayView(), reader.longIntegers()).isUndefined()) << "no bytes: an absent value";
}

} // namespace
