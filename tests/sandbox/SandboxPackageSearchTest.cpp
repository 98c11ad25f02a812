/*
 * Checks SandboxPackageSearch::answer. It filters a package catalogue by the packageName in the
 * request args and pages the matches by currentPage and pageSize. The page goes into
 * data.packageList of the fixture answer, and the page count, as text, into data.pager.totalPages.
 * A refused fixture answer is returned unchanged.
 */
#include "sandbox-service/SandboxPackageSearch.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Five packages in a fixed order, each coded by the first two characters of its name. The expected
// pages depend on this order.
QJsonArray catalogue()
{
    QJsonArray packages;
    for (const char *name : {"入职基础套餐", "健康体检A套餐", "女性健康套餐", "口腔健康套餐", "婚前检查套餐"})
        packages.append(QJsonObject{{"packageCode", QString::fromUtf8(name).left(2)}, {"packageName", name}});
    return packages;
}

// A successful answer with an empty package list, which answer fills from the catalogue.
const QJsonObject emptyAnswer{{"code", 0}, {"data", QJsonObject{{"packageList", QJsonArray()}}}};

QStringList namesOf(const QJsonObject &answer)
{
    QStringList names;
    for (const QJsonValue &package : answer.value("data").toObject().value("packageList").toArray())
        names << package.toObject().value("packageName").toString();
    return names;
}

// The page count as text, or an empty string when the answer has no pager.
QString pagesOf(const QJsonObject &answer)
{
    return answer.value("data").toObject().value("pager").toObject().value("totalPages").toString();
}

} // namespace

TEST(SandboxPackageSearchTest, FindsEveryPackageWhoseNameHoldsTheTerm)
{
    struct Case
    {
        const char *term;
        QStringList found;
        const char *pages;
    };
    // A term is trimmed, so one wrapped in spaces matches as it would without them, and case is
    // ignored, so "a" finds the package whose name holds "A". A term that matches nothing gives
    // zero pages.
    const Case cases[] = {
        {"口腔", {"口腔健康套餐"}, "1"},
        {"健康", {"健康体检A套餐", "女性健康套餐", "口腔健康套餐"}, "1"},
        {" 健康 ", {"健康体检A套餐", "女性健康套餐", "口腔健康套餐"}, "1"},
        {"a", {"健康体检A套餐"}, "1"},
        {"检查套餐", {"婚前检查套餐"}, "1"},
        {"眼科", {}, "0"},
    };
    for (const Case &c : cases) {
        const QJsonObject answer = SandboxPackageSearch::answer(
            {{"packageName", c.term}, {"currentPage", "1"}, {"pageSize", "15"}}, emptyAnswer, catalogue());
        EXPECT_EQ(namesOf(answer), c.found) << c.term;
        EXPECT_EQ(pagesOf(answer), QString::fromLatin1(c.pages)) << c.term;
    }
}

TEST(SandboxPackageSearchTest, AnswersPageByPageAndLeavesARefusalAlone)
{
    const auto page = [](const char *number) {
        return SandboxPackageSearch::answer({{"packageName", "套餐"}, {"currentPage", number}, {"pageSize", "2"}},
                                            emptyAnswer, catalogue());
    };
    // Five matches at two a page: pages 1 and 2 hold two each, page 3 holds one, and page 4 holds
    // none. Five halved and rounded up gives 3 pages.
    EXPECT_EQ(namesOf(page("1")), (QStringList{"入职基础套餐", "健康体检A套餐"}));
    EXPECT_EQ(namesOf(page("2")), (QStringList{"女性健康套餐", "口腔健康套餐"}));
    EXPECT_EQ(namesOf(page("3")), QStringList{"婚前检查套餐"});
    EXPECT_TRUE(namesOf(page("4")).isEmpty());
    EXPECT_EQ(pagesOf(page("3")), QStringLiteral("3"));

    const QJsonObject refused{{"code", 1}, {"messageOut", "查询失败"}};
    // A code-1 answer passes through whole, even with no paging args.
    EXPECT_EQ(SandboxPackageSearch::answer({{"packageName", "套餐"}}, refused, catalogue()), refused);
}
