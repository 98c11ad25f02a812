/*
 * Checks how card-type answers are read: CardTypeTerms::from and its meaning lookup from a code,
 * and HospitalCardTypeList::from into hospitals with their card-type rows. Each is tried first on
 * sandbox answers and then on hand-made JSON that is missing, mistyped or of the wrong kind.
 */
#include "accounts/models/CardTypeTerms.h"
#include "accounts/models/HospitalCardTypeList.h"
#include "support/ReaderAnswers.h"
#include "support/SandboxFixtureData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(CardTypeAnswersTest, ReadTheDemoTermsAndHospitals)
{
    // The sandbox answers 100103 when asked with code CARD_TYPE, the argument the form sends.
    const std::optional<CardTypeTerms> terms =
        CardTypeTerms::from(SandboxFixtureData::data("100103", {{"code", "CARD_TYPE"}}));
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->terms.size(), 3);
    EXPECT_EQ(terms->meaning(QStringLiteral("2"), QString()), QStringLiteral("医保卡"));

    const std::optional<HospitalCardTypeList> list = HospitalCardTypeList::from(SandboxFixtureData::data("10020701"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->hosCardList.size(), 6);
    EXPECT_EQ(list->hosCardList.at(1).hosName, QStringLiteral("示范市中医院"));
    // CardTypeRow fields are cardType, cardTypeName, hosName and hosId, in that order.
    EXPECT_EQ(list->hosCardList.at(1).cardList.at(1), (CardTypeRow{"3", "居民健康卡", "示范市中医院", "1002"}));
}

TEST(CardTypeAnswersTest, TermsNameTheLastMatchingTypeOrTheFallback)
{
    struct Case
    {
        const char *name;
        const char *answer;
        const char *cardType;
        const char *meaning; // nullptr: refused
    };
    // The lookup keeps the last term whose code matches, else the given fallback. A numeric code
    // matches its text. null reads as empty terms, and skipped entries or codes that are no text
    // leave the fallback. A missing terms key, terms that are no list, or a top-level list or text
    // are refused.
    const Case cases[] = {
        {"a match", R"({"terms":[{"code":"1","meaning":"身份证"},{"code":"2","meaning":"医保卡"}]})", "2", "医保卡"},
        {"the last of several", R"({"terms":[{"code":"2","meaning":"医保卡"},{"code":"2","meaning":"市医保卡"}]})", "2",
         "市医保卡"},
        {"no match", R"({"terms":[{"code":"1","meaning":"身份证"}]})", "9", "就诊卡"},
        {"numbers for texts", R"({"terms":[{"code":2,"meaning":"医保卡"}]})", "2", "医保卡"},
        {"absent terms are not known", R"({})", "1", nullptr},
        {"no data", "null", "1", "就诊卡"},
        {"terms that are no list are not known", R"({"terms":{"code":"1","meaning":"身份证"}})", "1", nullptr},
        {"a term that is no object is left out", R"({"terms":["1",{"code":"1","meaning":"身份证"},7]})", "1", "身份证"},
        {"a code that is no text", R"({"terms":[{"code":{"c":1},"meaning":"身份证"}]})", "1", "就诊卡"},
        {"a list", R"([{"code":"1","meaning":"身份证"}])", "1", nullptr},
        {"a text", R"("terms")", "1", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CardTypeTerms> terms = CardTypeTerms::from(ReaderAnswers::json(c.answer));
        ASSERT_EQ(terms.has_value(), c.meaning != nullptr);
        if (terms) {
            EXPECT_EQ(terms->meaning(QString::fromLatin1(c.cardType), QStringLiteral("就诊卡")),
                      QString::fromUtf8(c.meaning));
        }
    }
}

TEST(CardTypeAnswersTest, HospitalsKeepTheirOrderAndTheirTypes)
{
    struct Case
    {
        const char *name;
        const char *answer;
        std::optional<HospitalCardTypeList> read;
    };
    // Hospitals and rows keep the answer's order. Missing texts read empty, null reads as an empty
    // list, and non-object entries are dropped. A missing or non-list hosCardList, or a top-level
    // list or text, is refused.
    const Case cases[] = {
        {"every field",
         R"({"hosCardList":[{"hosName":"一院","cardList":[{"cardType":"1","cardTypeName":"诊疗卡","hosName":"一院","hosId":"1001"}]},
                            {"hosName":"二院","cardList":[]}]})",
         HospitalCardTypeList{
             {HospitalCardTypes{"一院", {CardTypeRow{"1", "诊疗卡", "一院", "1001"}}}, HospitalCardTypes{"二院", {}}}}},
        {"absent fields", R"({"hosCardList":[{"cardList":[{}]}]})",
         HospitalCardTypeList{{HospitalCardTypes{"", {CardTypeRow{}}}}}},
        {"no list of hospitals is not known", R"({})", std::nullopt},
        {"no data", "null", HospitalCardTypeList{}},
        {"numbers for texts: a hospital id of 18 digits keeps every one",
         R"({"hosCardList":[{"hosName":1,"cardList":[{"cardType":2,"cardTypeName":3,"hosName":1,"hosId":330100198800001234}]}]})",
         HospitalCardTypeList{{HospitalCardTypes{"1", {CardTypeRow{"2", "3", "1", "330100198800001234"}}}}}},
        {"entries that are no objects are left out",
         R"({"hosCardList":["一院",{"hosName":"二院","cardList":[7,{"cardType":"2"}]},null]})",
         HospitalCardTypeList{{HospitalCardTypes{"二院", {CardTypeRow{"2", "", "", ""}}}}}},
        {"lists that are no lists are not known", R"({"hosCardList":{"hosName":"一院"}})", std::nullopt},
        {"a list", R"([{"hosName":"一院"}])", std::nullopt},
        {"a text", R"("一院")", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // 330100198800001234 is above 2^58, where doubles step by 64, and is not a multiple of 64,
        // so it keeps every digit only if the reader never turns it into a double.
        EXPECT_EQ(HospitalCardTypeList::from(ReaderAnswers::json(c.answer)), c.read);
    }
}
