/*
 * Checks NotificationHub, which hands a posted value to handlers registered per name and per
 * owning QObject, and the groupBy helper. An owner's handlers stop with removeObserver or with the
 * owner's destruction, and observerCount then drops. groupBy returns key and list pairs in the
 * order each key first appears, with each list in input order.
 */
#include "platform/foundation/GroupBy.h"
#include "platform/foundation/NotificationHub.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

TEST(NotificationHubTest, PostReachesLiveObserversOfThatNameOnly)
{
    NotificationHub hub;
    QStringList seen;
    auto form = std::make_unique<QObject>();
    auto other = std::make_unique<QObject>();
    hub.observe(NotificationName::CodeScanner, form.get(), [&](const QVariant &v) { seen << "form:" + v.toString(); });
    hub.observe(NotificationName::CodeScanner, other.get(),
                [&](const QVariant &v) { seen << "other:" + v.toString(); });

    hub.post(NotificationName::CodeScanner, QStringLiteral("6901234567892"));
    // Handlers for one name run in the order they were registered.
    EXPECT_EQ(seen, (QStringList{"form:6901234567892", "other:6901234567892"}));

    seen.clear();
    other.reset(); // a destroyed observer is dropped
    // other was already dropped by its destruction and form is removed by owner and name, so the
    // count falls to zero.
    hub.removeObserver(form.get(), NotificationName::CodeScanner);
    hub.post(NotificationName::CodeScanner, QStringLiteral("x"));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(hub.observerCount(NotificationName::CodeScanner), 0);
    EXPECT_EQ(notificationNameText(NotificationName::CodeScanner), QLatin1String("CodeScanner"));
}

TEST(NotificationHubTest, AnObserverThatStopsObservingInItsHandlerTakesOnePostOnly)
{
    NotificationHub hub;
    QObject form;
    int calls = 0;
    hub.observe(NotificationName::CodeScanner, &form, [&](const QVariant &) {
        ++calls;
        // A removal from inside the handler takes effect before the next post, so the second post
        // finds no observer.
        hub.removeObserver(&form);
    });
    hub.post(NotificationName::CodeScanner, QStringLiteral("a"));
    hub.post(NotificationName::CodeScanner, QStringLiteral("b"));
    EXPECT_EQ(calls, 1);
}

TEST(GroupByTest, GroupsKeepFirstAppearanceOrder)
{
    struct Row
    {
        QString hos;
        int n;
    };
    const QList<Row> rows{{"B", 1}, {"A", 2}, {"B", 3}, {"C", 4}, {"A", 5}};
    // Rows keyed B, A, B, C, A give B with 1 and 3, then A with 2 and 5, then C with 4.
    const auto groups = groupBy(rows, [](const Row &r) { return r.hos; });
    ASSERT_EQ(groups.size(), 3);
    QStringList keys;
    QList<QList<int>> members;
    for (const auto &g : groups) {
        keys << g.first;
        QList<int> ns;
        for (const Row &r : g.second)
            ns << r.n;
        members << ns;
    }
    EXPECT_EQ(keys, (QStringList{"B", "A", "C"}));
    EXPECT_EQ(members, (QList<QList<int>>{{1, 3}, {2, 5}, {4}}));
    EXPECT_TRUE(groupBy(QList<Row>{}, [](const Row &r) { return r.hos; }).isEmpty());
}
