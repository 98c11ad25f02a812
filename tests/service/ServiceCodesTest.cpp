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

// A code that answers one record of the person's names the argument that
// asks for it; it is a read of the person's. No other code names one.
TEST(ServiceCodesTest, ARecordsCodeNamesTheArgumentThatAsksForIt)
{
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"100903", "orderId"},       // a booking's order
        {u"102408", "platCheckupId"}, // a checkup order
        {u"102102", "platOrderId"},   // a charge
        {u"101002", "repId"},         // an inspection report
        {u"100901", nullptr},         // the person's bookings: a list
        {u"100710", nullptr},         // a booking: a write
        {u"999999", nullptr},         // unknown
    };
    for (const auto &[funcode, argument] : cases) {
        SCOPED_TRACE(QString::fromUtf16(funcode).toStdString());
        EXPECT_EQ(ServiceCodes::recordArgument(QString::fromUtf16(funcode)),
                  argument ? QString::fromLatin1(argument) : QString());
        EXPECT_EQ(ServiceCodes::recordArgument(QString::fromUtf16(funcode)).isNull(), argument == nullptr);
    }
    for (const ServiceCodes::Entry &entry : ServiceCodes::all()) {
        if (!entry.record)
            continue;
        SCOPED_TRACE(QString::fromUtf16(entry.funcode).toStdString());
        EXPECT_EQ(entry.kind, ServiceCodes::Kind::Read);
        EXPECT_EQ(entry.whose, ServiceCodes::Whose::Person);
        EXPECT_FALSE(QString::fromUtf16(entry.record).isEmpty());
    }
}

} // namespace
