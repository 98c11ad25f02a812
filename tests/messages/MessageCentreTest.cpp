#include "MessageTestWorld.h"

#include "messages/LocalFeedBackViewController.h"
#include "messages/MessageTableViewCell.h"
#include "messages/MyMessageViewController.h"
#include "messages/stores/LocalDBManager.h"
#include "platform/clients/AppIconBadge.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TabBarItem.h"
#include "platform/ui/TableView.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The centre as tab 1 of a tab bar, each tab in its own stack, as the root tab bar holds it.
class MessageCentreWorld : public MessageTestWorld
{
public:
    MyMessageViewController *openCentre()
    {
        auto *tabs = new TabBarController;
        centre = new MyMessageViewController;
        centreStack = new NavigationController(centre);
        tabs->setViewControllers({new NavigationController(new ViewController), centreStack});
        show(tabs);
        tabs->setSelectedIndex(1);
        flush();
        return centre;
    }

    QString tabBadge() const { return centreStack->tabBarItem()->badgeValue(); }

    QStringList shownRows() const
    {
        QStringList out;
        for (const MessageCentreRules::Entry &entry : centre->entries())
            out << entry.title + u'|' + entry.date + u'|' + entry.notificationBody + u'|' + entry.badge;
        return out;
    }

    QPointer<MyMessageViewController> centre;
    QPointer<NavigationController> centreStack;
};

TEST(MessageCentreTest, listsEachCategoryOnceNewestFirstWithItsUnreadCountAndBadgesTheTotal)
{
    MessageCentreWorld world;
    world.fileRegistration(QStringLiteral("R1"), world.decemberNoon(8), QStringLiteral("旧的挂号提醒"));
    world.fileRegistration(QStringLiteral("R2"), world.decemberNoon(10), QStringLiteral("新的挂号提醒"));
    world.fileFeedBack(world.decemberNoon(11), world.decemberNoon(11), QStringLiteral("已处理"),
                       QStringLiteral("页面打不开"));
    world.fileMedication(world.decemberNoon(9), QStringLiteral("该吃药了"));
    // Another person's message shows nowhere.
    world.signIn(QStringLiteral("880002"), {}, {});
    world.fileVisit(QStringLiteral("V9"), world.decemberNoon(12), QStringLiteral("别人的提醒"));
    world.signIn(QStringLiteral("880001"), {}, {});

    world.openCentre();

    EXPECT_EQ(world.shownRows(), (QStringList{QStringLiteral("意见反馈回复|2026/12/11|已处理|1"),
                                              QStringLiteral("预约挂号提醒|2026/12/10|新的挂号提醒|2"),
                                              QStringLiteral("用药提醒|2026/12/09|该吃药了|1")}));
    EXPECT_EQ(world.tabBadge(), QStringLiteral("4"));
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 4);
    EXPECT_FALSE(world.centre->noInfoLabel()->isVisible());
    const QModelIndex first = world.centre->messageTableView()->model()->index(0, 0);
    EXPECT_EQ(first.data(MessageTableViewCell::ImageRole).toString(), QStringLiteral("icon_FeedbackInList"));
    EXPECT_EQ(world.centre->messageTableView()->listView()->visualRect(first).height(),
              MessageTableViewCell::kRowHeight);
}

TEST(MessageCentreTest, withNothingForThePersonShowsTheEmptyNoteAndNoBadge)
{
    struct Case
    {
        const char *name;
        bool signedIn;
        bool storedMessage;
    };
    const Case cases[] = {{"signed in, no message", true, false}, {"signed out, a message stored", false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessageCentreWorld world;
        AppIconBadge::shared().setBadgeNumber(7);
        if (c.storedMessage)
            world.fileFeedBack(world.decemberNoon(11), world.decemberNoon(11), QStringLiteral("回复"),
                               QStringLiteral("反馈"));
        if (!c.signedIn)
            world.signOut();
        world.openCentre();
        EXPECT_TRUE(world.centre->entries().isEmpty());
        EXPECT_TRUE(world.centre->noInfoLabel()->isVisible());
        EXPECT_EQ(world.tabBadge(), QString());
        EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 0);
    }
}

TEST(MessageCentreTest, aSignOutEmptiesTheShownCentreAndItsBadge)
{
    MessageCentreWorld world;
    world.fileMedication(world.decemberNoon(10), QStringLiteral("该吃药了"));
    world.openCentre();
    ASSERT_EQ(world.tabBadge(), QStringLiteral("1"));

    world.signOut();
    // What the tab bar hands on once the person has gone.
    world.centre->setBadge(LocalDBManager::sharedManager().getUnReadNum());
    EXPECT_TRUE(world.centre->entries().isEmpty());
    EXPECT_EQ(world.tabBadge(), QString());
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 0);
}

TEST(MessageCentreTest, readCategoriesKeepTheirRowWithoutBadgeAndANewPushRisesToTheTop)
{
    MessageCentreWorld world;
    world.fileFeedBack(world.decemberNoon(9), world.decemberNoon(9), QStringLiteral("已处理"), QStringLiteral("反馈"));
    LocalDBManager::sharedManager().updateFeedBack();
    world.fileMedication(world.decemberNoon(10), QStringLiteral("该吃药了"));
    world.openCentre();
    EXPECT_EQ(world.shownRows(), (QStringList{QStringLiteral("用药提醒|2026/12/10|该吃药了|1"),
                                              QStringLiteral("意见反馈回复|2026/12/09|已处理|0")}));

    // As the app delegate does after filing: the tab bar hands the total on.
    world.fileQueueCall(world.decemberNoon(12), 3);
    world.centre->setBadge(LocalDBManager::sharedManager().getUnReadNum());
    EXPECT_EQ(world.centre->badge(), QStringLiteral("2"));
    EXPECT_EQ(world.shownRows().value(0), QStringLiteral("排队叫号提醒|2026/12/12|叫号提醒|1"));
    EXPECT_EQ(world.tabBadge(), QStringLiteral("2"));
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 2);
}

TEST(MessageCentreTest, openingACategoryMarksItReadAndTheCentreShowsTheNewCountsOnReturn)
{
    MessageCentreWorld world;
    world.fileFeedBack(world.decemberNoon(11), world.decemberNoon(10), QStringLiteral("已处理"),
                       QStringLiteral("反馈"));
    world.fileFeedBack(world.decemberNoon(10), world.decemberNoon(9), QStringLiteral("已收到"), QStringLiteral("反馈"));
    world.fileMedication(world.decemberNoon(9), QStringLiteral("该吃药了"));
    world.openCentre();
    ASSERT_EQ(world.tabBadge(), QStringLiteral("3"));

    world.tapRow(world.centre->messageTableView(), 0, 0);
    world.flush();
    auto *replies = qobject_cast<LocalFeedBackViewController *>(world.centreStack->topViewController());
    ASSERT_NE(replies, nullptr);
    EXPECT_EQ(replies->title(), QStringLiteral("意见反馈回复"));
    ASSERT_TRUE(world.waitForRequest(QStringLiteral("101601")));
    EXPECT_EQ(world.http.last(QStringLiteral("101601")).args().value(QStringLiteral("badge")).toString(),
              QStringLiteral("1"));

    world.centreStack->popViewControllerAnimated(false);
    world.flush();
    EXPECT_EQ(world.shownRows(), (QStringList{QStringLiteral("意见反馈回复|2026/12/11|已处理|0"),
                                              QStringLiteral("用药提醒|2026/12/09|该吃药了|1")}));
    EXPECT_EQ(world.tabBadge(), QStringLiteral("1"));
    EXPECT_EQ(AppIconBadge::shared().badgeNumber(), 1);
}

} // namespace
