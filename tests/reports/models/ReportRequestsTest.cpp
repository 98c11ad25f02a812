/*
 * Checks the JSON argument objects that ReportRequests builds for the list, detail and note
 * requests. The constructor's hospital id, person id, name and device id are merged with each
 * call's own values and a fixed sysCode. The first test pins every key; the second shows that null
 * texts go out as empty strings.
 */
#include "reports/models/ReportRequests.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportRequests, EveryRequestNamesTheAskerGiven)
{
    const ReportRequests requests(QStringLiteral("1001"), QStringLiteral("P001"), QStringLiteral("张三"),
                                  QStringLiteral("A1B2"));
    // The list request fixes page 1 and a page size of 1000, beside the caller's dates, bar code,
    // name and card number.
    EXPECT_EQ(requests.listArgs(QStringLiteral("2025/11/07"), QStringLiteral("2025/12/06"), QStringLiteral("C001"),
                                QStringLiteral("张三"), QStringLiteral("110101199001011234")),
              (QJsonObject{{"sysCode", "5830264"},
                           {"hosId", "1001"},
                           {"psnId", "P001"},
                           {"page", "1"},
                           {"pageSize", "1000"},
                           {"appImei", "A1B2"},
                           {"startDate", "2025/11/07"},
                           {"endDate", "2025/12/06"},
                           {"barCode", "C001"},
                           {"patName", "张三"},
                           {"cardNo", "110101199001011234"}}));
    // detailArgs takes no name, so its patName comes from the constructor, as do hosId and
    // appImei.
    EXPECT_EQ(requests.detailArgs(QStringLiteral("R1"), QStringLiteral("MZ1"), QStringLiteral("C001"),
                                  QStringLiteral("110101199001011234")),
              (QJsonObject{{"repId", "R1"},
                           {"actNumber", "MZ1"},
                           {"barCode", "C001"},
                           {"hosId", "1001"},
                           {"appImei", "A1B2"},
                           {"sysCode", "5830264"},
                           {"patName", "张三"},
                           {"cardNo", "110101199001011234"}}));
    // The note request carries just these four keys: no appImei and no paging.
    EXPECT_EQ(requests.noteArgs(QStringLiteral("6")),
              (QJsonObject{{"sysCode", "5830264"}, {"hosId", "1001"}, {"typeFlag", "6"}, {"psnId", "P001"}}));
}

// No hospital chosen (the health tab opens the list so), nobody's name, no
// bar code: each goes as an empty text, never as a null.
TEST(ReportRequests, AbsentValuesGoEmpty)
{
    const ReportRequests requests(QString(), QString(), QString(), QStringLiteral("A1B2"));
    const QJsonObject list = requests.listArgs(QString(), QString(), QString(), QString(), QString());
    // Compared with the JSON string "", so a key sent as JSON null or left out fails here.
    for (const char *key : {"hosId", "psnId", "startDate", "endDate", "barCode", "patName", "cardNo"})
        EXPECT_EQ(list.value(QLatin1String(key)), QJsonValue(QStringLiteral(""))) << key;
    const QJsonObject detail = requests.detailArgs(QStringLiteral("R1"), QString(), QString(), QString());
    for (const char *key : {"actNumber", "barCode", "hosId", "patName", "cardNo"})
        EXPECT_EQ(detail.value(QLatin1String(key)), QJsonValue(QStringLiteral(""))) << key;
    EXPECT_EQ(requests.noteArgs(QStringLiteral("7")).value("psnId"), QJsonValue(QStringLiteral("")));
}

} // namespace
