/*
 * Checks SandboxHealthBook. record() keeps the demo's changes to a person's health entries: an
 * addition, an edit, a deletion and a blood type. isChange() tells those change funcodes from the
 * list funcode. apply() rewrites a fixture answer for the person named in args, drawing the base
 * entries from the lists callback by code. The 101509 list and the 101520 overview built from the
 * same entries both show the recorded changes.
 */
#include "sandbox-service/SandboxHealthBook.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

QJsonArray healthBookFixture()
{
    // Two fixture entries, ids 501 and 502, each with a disease code, a name and a recordSource
    // label.
    return QJsonArray{
        QJsonObject{{"id", 501}, {"diseaseCode", "2"}, {"diseaseName", "高血压"}, {"recordSource", "医院"}},
        QJsonObject{{"id", 502}, {"diseaseCode", "1"}, {"diseaseName", "糖尿病"}, {"recordSource", "个人"}}};
}

// Renders each entry as id:name under the given name key, so order and content compare as one
// QStringList. For example, entry 502 with its edited name becomes "502:" followed by that name.
QStringList healthBookShown(const QJsonArray &entries, const char *nameKey)
{
    QStringList out;
    for (const QJsonValue &entry : entries)
        out << QString::number(entry.toObject().value("id").toInt()) + u':'
                   + entry.toObject().value(QLatin1String(nameKey)).toString();
    return out;
}

} // namespace

TEST(SandboxHealthBookTest, TheDemoUsersEntriesShowInTheirListsAndOverview)
{
    SandboxHealthBook book;
    // Only the 101509 list has entries; every other code yields an empty array, which is why the
    // overview's allergy list comes out empty.
    const auto lists = [](const QString &code) { return code == "101509" ? healthBookFixture() : QJsonArray(); };
    const QJsonObject me{{"psnId", "880001"}};
    const QJsonObject listAnswer{{"code", 0}, {"data", healthBookFixture()}};

    EXPECT_TRUE(SandboxHealthBook::isChange("101510"));
    EXPECT_FALSE(SandboxHealthBook::isChange("101509"));
    // The added entry comes back with id 9001, listed after entry 502. Its recordSource code "2"
    // is shown as the same label that entry 502 carries.
    book.record("101510",
                {{"psnId", "880001"}, {"recordSource", "2"}, {"diseaseName", "高血脂"}, {"diseaseCode", "3"}});
    book.record("101511", {{"psnId", "880001"}, {"id", 502}, {"diseaseName", "糖尿病2"}});
    // This deletion of 501 is recorded with no psnId, and it shows for 880002 as well. The edit
    // and the addition, recorded for 880001, do not show for 880002.
    book.record("101512", {{"id", 501}});
    book.record("101521", {{"psnId", "880001"}, {"bloodType", "O"}});

    // For the demo user: 501 is gone, 502 carries its edited name, and the added entry follows it.
    const QJsonArray mine = book.apply("101509", me, listAnswer, lists).value("data").toArray();
    EXPECT_EQ(healthBookShown(mine, "diseaseName"), QStringList({"502:糖尿病2", "9001:高血脂"}));
    EXPECT_EQ(mine.at(1).toObject().value("recordSource").toString(), QStringLiteral("个人"));
    const QJsonArray others = book.apply("101509", {{"psnId", "880002"}}, listAnswer, lists).value("data").toArray();
    EXPECT_EQ(healthBookShown(others, "diseaseName"), QStringList({"502:糖尿病"}));

    // The overview for 880001 draws on the same recorded changes as the list.
    const QJsonObject overview =
        book.apply("101520", me, {{"code", 0}, {"data", QJsonObject{{"bloodType", "A"}}}}, lists)
            .value("data")
            .toObject();
    // The recorded blood type replaces the fixture's A.
    EXPECT_EQ(overview.value("bloodType").toString(), QStringLiteral("O"));
    // The slow history list repeats the person's list, with each name under slowHistoryName
    // instead of diseaseName.
    EXPECT_EQ(healthBookShown(overview.value("slowHistoryList").toArray(), "slowHistoryName"),
              QStringList({"502:糖尿病2", "9001:高血脂"}));
    EXPECT_TRUE(overview.value("allergicHistoryList").toArray().isEmpty());

    const QJsonObject other{{"code", 0}, {"data", "x"}};
    // A funcode the book does not handle returns the answer unchanged, even when its data is not
    // an object.
    EXPECT_EQ(book.apply("100203", me, other, lists), other);
}
