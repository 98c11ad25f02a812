// Every function code the app sends says what it is: a read or a write, the
// signed-in person's or anyone's. The sources are read for every code they
// name, so a code added without saying what it is fails here even before a
// screen test sends it.
#include "service/ServiceCodes.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(ServiceCodesTest, EveryCodeTheSourcesNameIsInTheTable)
{
    // Function codes are six or eight digits; the seven-digit system code is none.
    static const QRegularExpression code(QStringLiteral(R"re(QStringLiteral\("(\d{6}|\d{8})"\))re"));
    QSet<QString> named;
    QDirIterator sources(QStringLiteral(PC_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch &match : code.globalMatch(QString::fromUtf8(file.readAll())))
            named << match.captured(1);
    }
    EXPECT_GT(named.size(), 100) << "the sources were read";
    for (const QString &funcode : named)
        EXPECT_NE(ServiceCodes::find(funcode), nullptr)
            << funcode.toStdString() << " is sent by the app, but the table does not say what it is";
}

TEST(ServiceCodesTest, EachCodeIsListedOnceWithWhatItIs)
{
    QSet<QString> seen;
    for (const ServiceCodes::Entry &entry : ServiceCodes::all()) {
        const QString funcode = QString::fromUtf16(entry.funcode);
        EXPECT_FALSE(seen.contains(funcode)) << funcode.toStdString() << " is listed twice";
        seen << funcode;
        EXPECT_TRUE(funcode.size() == 6 || funcode.size() == 8) << funcode.toStdString();
        EXPECT_NE(std::string(entry.what), std::string()) << funcode.toStdString();
    }
}

// What a code the table does not know is taken for: the safe side, a
// person's write (it goes once, and never for nobody).
TEST(ServiceCodesTest, ACodeOutsideTheTableIsTakenForAPersonsWrite)
{
    struct Case
    {
        const char16_t *funcode;
        bool writes;
        bool persons;
    };
    const Case cases[] = {
        {u"100710", true, true},   // a booking
        {u"100903", false, true},  // a booking's order
        {u"100301", true, false},  // signing in
        {u"300105", false, false}, // the region's hospitals
        {u"999999", true, true},   // unknown
    };
    for (const Case &c : cases) {
        const QString funcode = QString::fromUtf16(c.funcode);
        SCOPED_TRACE(funcode.toStdString());
        EXPECT_EQ(ServiceCodes::writes(funcode), c.writes);
        EXPECT_EQ(ServiceCodes::isThePersons(funcode), c.persons);
    }
}

// Every read says what it answers, a write answers nothing: a new read
// without its answer fails here, however few screens read it.
TEST(ServiceCodesTest, EveryReadSaysWhatItAnswersAndNoWriteDoes)
{
    using Answers = ServiceCodes::Answers;
    int records = 0;
    for (const ServiceCodes::Entry &entry : ServiceCodes::all()) {
        const QString funcode = QString::fromUtf16(entry.funcode);
        SCOPED_TRACE(funcode.toStdString() + " (" + entry.what + ")");
        const ServiceCodes::Answer &answer = entry.answer;
        EXPECT_EQ(ServiceCodes::answers(funcode), answer.kind);
        if (entry.kind == ServiceCodes::Kind::Write) {
            EXPECT_EQ(answer.kind, Answers::None) << "a write answers no list, record or thing";
            EXPECT_EQ(answer.record, nullptr);
            EXPECT_EQ(answer.why, nullptr);
            continue;
        }
        EXPECT_NE(answer.kind, Answers::None) << "a read that does not say what it answers";
        // A record names the argument asking for it; a thing says why it is no record.
        EXPECT_EQ(answer.record != nullptr, answer.kind == Answers::Record);
        EXPECT_EQ(answer.why != nullptr, answer.kind == Answers::Thing);
        EXPECT_EQ(!ServiceCodes::recordArgument(funcode).isEmpty(), answer.kind == Answers::Record);
        EXPECT_EQ(!ServiceCodes::whyNoRecord(funcode).trimmed().isEmpty(), answer.kind == Answers::Thing);
        records += answer.kind == Answers::Record ? 1 : 0;
    }
    EXPECT_GT(records, 10) << "the records were read";
}

// A code that answers one record names the argument that asks for it, the
// person's records and anyone's alike; no other code names one.
TEST(ServiceCodesTest, ARecordsCodeNamesTheArgumentThatAsksForIt)
{
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"100903", "orderId"},       // a booking's order
        {u"102408", "platCheckupId"}, // a checkup order
        {u"102102", "platOrderId"},   // a charge
        {u"101002", "repId"},         // an inspection report
        {u"102202", "costDay"},       // an inpatient sheet, named by its day
        {u"102403", "packageCode"},   // anyone's: a checkup package with its buy button
        {u"100507", "docId"},         // anyone's: a doctor's information
        {u"100402", "titleId"},       // anyone's: a news item
        {u"100901", nullptr},         // the person's bookings: a list
        {u"100501", nullptr},         // the hospital's information: one per hospital
        {u"101802", nullptr},         // a visit's evaluation, or none
        {u"100710", nullptr},         // a booking: a write
        {u"999999", nullptr},         // unknown
    };
    for (const auto &[funcode, argument] : cases) {
        SCOPED_TRACE(QString::fromUtf16(funcode).toStdString());
        EXPECT_EQ(ServiceCodes::recordArgument(QString::fromUtf16(funcode)),
                  argument ? QString::fromLatin1(argument) : QString());
        EXPECT_EQ(ServiceCodes::recordArgument(QString::fromUtf16(funcode)).isNull(), argument == nullptr);
    }
    EXPECT_EQ(ServiceCodes::answers(u"999999"), ServiceCodes::Answers::None);
    EXPECT_TRUE(ServiceCodes::whyNoRecord(u"999999").isNull());
}

} // namespace
