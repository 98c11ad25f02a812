/*
 * Checks SearchHistory's pure list functions: afterSearch puts a term first, drops any earlier
 * copy and keeps at most five terms. afterTap moves the tapped index to the front.
 */
#include "common/SearchHistory.h"

#include <gtest/gtest.h>

TEST(SearchHistoryTest, KeepsFiveTermsNewestFirstWithoutRepeats)
{
    const QStringList five{"e", "d", "c", "b", "a"};
    struct Case
    {
        const char *name;
        QStringList before;
        QString term;
        QStringList after;
    };
    const Case cases[] = {
        {"first search", {}, "王", {"王"}},
        {"sixth new term drops the oldest", five, "f", {"f", "e", "d", "c", "b"}},
        {"a term already third moves to the front", five, "c", {"c", "e", "d", "b", "a"}},
        {"the newest searched again stays", five, "e", five},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SearchHistory::afterSearch(c.before, c.term), c.after) << c.name;

    // Index 3 of the list is "b", so it moves to the front; index 9 is past the end, and the list
    // comes back unchanged.
    EXPECT_EQ(SearchHistory::afterTap(five, 3), (QStringList{"b", "e", "d", "c", "a"}));
    EXPECT_EQ(SearchHistory::afterTap(five, 9), five);
}
