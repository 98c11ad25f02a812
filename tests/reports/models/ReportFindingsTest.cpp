// A report's findings (an inspection report's description, diagnosis and
// advice, a checkup's conclusion and advice) keep a document's length; the
// report's other texts are fields. Both come cleaned.
#include "platform/json/AskedRecord.h"
#include "platform/json/ServiceText.h"
#include "reports/models/CheckReportModel.h"
#include "reports/models/CheckupReport.h"
#include "support/UnrulyText.h"

#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

// Named: its helpers share a unit with the other readers' tests.
namespace ReportFindings {
namespace {

// One text of a reader: where the answer carries it, and what the reader made of it.
struct Reading
{
    const char *name;
    std::function<QString(const QString &sent)> read;
    bool document;
};

CheckReportModel inspection(const char *key, const QString &sent)
{
    const QJsonObject answer{{QStringLiteral("repId"), QStringLiteral("R1")}, {QLatin1String(key), sent}};
    return CheckReportModel::from(answer, AskedRecord{QStringLiteral("R1")}).value_or(CheckReportModel());
}

CheckupReport checkup(const char *key, const QString &sent)
{
    const QJsonObject report{{QStringLiteral("cList"), QJsonObject{{QStringLiteral("summary"), sent}}},
                             {QLatin1String(key), sent}};
    return CheckupReport::from(
               QJsonObject{{QStringLiteral("reportId"), QStringLiteral("K1")}, {QStringLiteral("report"), report}},
               AskedRecord{QStringLiteral("K1")})
        .value_or(CheckupReport());
}

TEST(ReportFindingsTest, FindingsKeepADocumentsLengthAndFieldsAFields)
{
    const Reading readings[] = {
        {"an inspection's description", [](const QString &sent) { return inspection("description", sent).des; }, true},
        {"an inspection's diagnosis", [](const QString &sent) { return inspection("diagnosis", sent).diagnosis; },
         true},
        {"an inspection's advice", [](const QString &sent) { return inspection("suggest", sent).suggest; }, true},
        {"an inspection's name", [](const QString &sent) { return inspection("repName", sent).repName; }, false},
        {"a checkup's conclusion", [](const QString &sent) { return checkup("conclusion", sent).conclusion; }, true},
        {"a checkup's advice", [](const QString &sent) { return checkup("suggest", sent).suggest; }, true},
        {"a checkup's summary", [](const QString &sent) { return checkup("conclusion", sent).cList.summary; }, false},
    };
    const QString findings = QStringLiteral("双肺纹理清晰。").repeated(600);
    const QString ellipsis(QChar(0x2026));
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.name);
        const QString kept = reading.read(UnrulyText::steering() + findings + UnrulyText::steering());
        const QString longest = reading.read(QStringLiteral("字").repeated(200000));
        if (reading.document) {
            EXPECT_EQ(kept, findings);
            EXPECT_EQ(longest, QStringLiteral("字").repeated(ServiceText::contentMaxLength - 1) + ellipsis);
        } else {
            EXPECT_EQ(kept, findings.left(ServiceText::maxLength - 1) + ellipsis);
            EXPECT_EQ(longest, QStringLiteral("字").repeated(ServiceText::maxLength - 1) + ellipsis);
        }
    }
}

} // namespace
} // namespace ReportFindings
