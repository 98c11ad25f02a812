// The documents a hospital's answers carry (HTML of its texts, the news, its
// introduction and booking notice) keep a document's length; their other
// texts are fields. Both come cleaned.
#include "hospitals/models/Bulletin.h"
#include "hospitals/models/BulletinDetail.h"
#include "platform/json/ServiceValue.h"
#include "platform/json/AskedRecord.h"
#include "hospitals/models/HospitalInformation.h"
#include "hospitals/models/HospitalText.h"
#include "platform/json/JsonModelMapper.h"
#include "platform/json/ServiceText.h"
#include "support/UnrulyText.h"

#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

// Named: its helpers share a unit with the other readers' tests.
namespace HospitalDocuments {
namespace {

// One text of a reader: where the answer carries it, and what the reader made of it.
struct Reading
{
    // Label shown by SCOPED_TRACE when a reading fails.
    const char *name;
    // Takes the raw text to send, wraps it in an answer holding that key (plus any key the reader
    // itself needs) and returns the field the reader produced.
    std::function<QString(const QString &sent)> read;
    // True for fields that keep up to ServiceText::contentMaxLength units, false for those cut at
    // ServiceText::maxLength.
    bool document;
};

// Builds a news row with all six keys that NewsModelsTest shows the Bulletin mapper requires, so
// only content or title varies between readings.
QJsonObject bulletin(const QString &content, const QString &title)
{
    return {{QStringLiteral("content"), content},
            {QStringLiteral("place"), 1},
            {QStringLiteral("source"), QStringLiteral("本院")},
            {QStringLiteral("title"), title},
            {QStringLiteral("titleImg"), QString()},
            {QStringLiteral("sort"), QStringLiteral("1")}};
}

TEST(HospitalDocumentsTest, DocumentsKeepADocumentsLengthAndFieldsAFields)
{
    // Every other key of the reader is absent, so each reading sees its one field alone.
    const auto object = [](const char *key, const QString &sent) { return QJsonObject{{QLatin1String(key), sent}}; };
    const Reading readings[] = {
        {"a hospital's text", [&](const QString &sent) { return HospitalText::from(object("content", sent))->content; },
         true},
        {"a hospital's text's kind",
         [&](const QString &sent) { return HospitalText::from(object("mimeType", sent))->mimeType; }, false},
        {"a news item's page",
         [&](const QString &sent) {
             QJsonObject item = object("content", sent);
             item.insert(QStringLiteral("title"), QStringLiteral("院内通知"));
             // The asked record carries the same title the item holds, so only the content's
             // handling varies here.
             return BulletinDetail::from(item, AskedRecord{QString(), {{QStringLiteral("title"), "院内通知"}}})
                 ->content;
         },
         true},
        {"a news item's title",
         [&](const QString &sent) {
             // The row that opened it showed its title as read.
             const AskedRecord asked{QString(), {{QStringLiteral("title"), ServiceValue::text(QJsonValue(sent))}}};
             return BulletinDetail::from(object("title", sent), asked)->title;
         },
         false},
        {"the introduction",
         [&](const QString &sent) { return HospitalInformation::from(object("hosIntro", sent))->hosIntro; }, true},
        {"the booking notice",
         [&](const QString &sent) { return HospitalInformation::from(object("orderProtocl", sent))->orderProtocl; },
         true},
        {"the hospital's name",
         [&](const QString &sent) { return HospitalInformation::from(object("hosName", sent))->hosName; }, false},
        {"a news row's page",
         [](const QString &sent) {
             return JsonModelMapper::fromObject<Bulletin>(bulletin(sent, QStringLiteral("t")))->content;
         },
         true},
        {"a news row's title",
         [](const QString &sent) {
             return JsonModelMapper::fromObject<Bulletin>(bulletin(QStringLiteral("c"), sent))->title;
         },
         false},
    };
    // The page is 3 + 4000 + 4 = 4007 units. The expectations below need it under
    // contentMaxLength, since documents return it whole, and over maxLength, since fields cut it.
    const QString page = QStringLiteral("<p>") + QStringLiteral("字").repeated(4000) + QStringLiteral("</p>");
    const QString ellipsis(QChar(0x2026));
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.name);
        // The steering text is gone before any cut: a field's expected value is a cut of the bare
        // page, not of the wrapped string.
        const QString kept = reading.read(UnrulyText::steering() + page + UnrulyText::steering());
        // 200000 units passes both limits, so every reader must cut.
        const QString longest = reading.read(QStringLiteral("字").repeated(200000));
        if (reading.document) {
            EXPECT_EQ(kept, page);
            // A cut keeps max - 1 units and appends the one-unit ellipsis, so the result is
            // exactly the limit long: with a limit of 10 that is 9 characters plus "…".
            EXPECT_EQ(longest, QStringLiteral("字").repeated(ServiceText::contentMaxLength - 1) + ellipsis);
        } else {
            EXPECT_EQ(kept, page.left(ServiceText::maxLength - 1) + ellipsis);
            EXPECT_EQ(longest, QStringLiteral("字").repeated(ServiceText::maxLength - 1) + ellipsis);
        }
    }
}

} // namespace
} // namespace HospitalDocuments
