/*
 * Checks that ConditionLists::terms returns the code and meaning pairs of the first stored list
 * with a given code. Number codes are read as their digits, absent or non-text fields read as
 * empty, and entries that are not objects are skipped.
 */
#include "core/ConditionLists.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

struct StoredLists
{
    // Installs the parsed lists for one test and empties them on destruction, so other tests start
    // with no lists.
    explicit StoredLists(const char *lists) { ConditionLists::take(QJsonDocument::fromJson(lists).array()); }
    ~StoredLists() { ConditionLists::take(QJsonArray()); }
};

TEST(ConditionListsTest, TermsOfTheListWithTheCodeInOrder)
{
    // The second MARRIAGE_TYPE list must be ignored. A list without terms, or with terms that are
    // not an array, yields nothing.
    const StoredLists stored(R"([
        {"code":"MARRIAGE_TYPE","terms":[{"code":"","meaning":"不限"},{"code":1,"meaning":"未婚"},
                                         {"code":"2","meaning":"已婚"}]},
        {"code":"MARRIAGE_TYPE","terms":[{"code":"9","meaning":"后一份"}]},
        {"code":"CONCEIVE_TYPE","terms":[{"code":"1"},"不是条件",{"meaning":{"x":1}}]},
        {"code":"EMPTY_TYPE"},
        {"code":"TEXT_TYPE","terms":"x"}])");
    EXPECT_EQ(ConditionLists::terms(QStringLiteral("MARRIAGE_TYPE")),
              (QList<ConditionTerm>{{"", "不限"}, {"1", "未婚"}, {"2", "已婚"}}))
        << "the first list of the code, a number code as its digits";
    EXPECT_EQ(ConditionLists::terms(QStringLiteral("CONCEIVE_TYPE")), (QList<ConditionTerm>{{"1", ""}, {"", ""}}))
        << "absent texts read empty, a term that is no object is none";
    EXPECT_TRUE(ConditionLists::terms(QStringLiteral("EMPTY_TYPE")).isEmpty());
    EXPECT_TRUE(ConditionLists::terms(QStringLiteral("TEXT_TYPE")).isEmpty());
    EXPECT_TRUE(ConditionLists::terms(QStringLiteral("PRICERANGE_TYPE")).isEmpty());
}

} // namespace
