/*
 * Tests alert views and action sheets: showing without blocking, button indexes, reporting to a
 * delegate and a callback, and closing. Recorder is the delegate for both kinds and appends each
 * tag and pressed index in order. visibleAlerts and visibleSheets list what is shown, and an entry
 * leaves them when a button closes it. A closed alert is deleted later, not at once, as the
 * QPointer check in the first test shows. So each test ends with flushDeferredDeletes.
 */
#include "RecordingScreen.h"

#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActionSheetDelegate.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/AppWindow.h"
#include "platform/ui/AutoHide.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Alerts and sheets both append to the same two lists, so one Recorder can check either kind.
struct Recorder : QObject, AlertViewDelegate, ActionSheetDelegate
{
    void alertView(AlertView *alert, int index) override
    {
        alertTags.append(alert->tag());
        indexes.append(index);
    }
    void actionSheet(ActionSheet *sheet, int index) override
    {
        alertTags.append(sheet->tag());
        indexes.append(index);
    }
    QList<int> alertTags;
    QList<int> indexes;
};

TEST(AlertView, ShowsWithoutBlockingAndReportsThePressedButton)
{
    AppWindow window;
    window.makeKeyAndVisible();
    Recorder delegate;
    QList<int> called;

    // With a cancel title, cancel takes index 0 and the other titles follow from 1.
    auto *alert = new AlertView(QStringLiteral("发现新版本"), QStringLiteral("修复问题"), &delegate,
                                QStringLiteral("稍后再说"), {QStringLiteral("立即去更新")});
    alert->setTag(7);
    alert->setCallback([&](int index) { called.append(index); });
    QPointer<AlertView> guard(alert);
    alert->show(); // returns at once
    ASSERT_EQ(AlertView::visibleAlerts(), QList<AlertView *>{alert});
    // A shown alert is parented to the visible app window.
    EXPECT_EQ(alert->parentWidget(), &window);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(1), QStringLiteral("立即去更新"));
    EXPECT_EQ(alert->findChild<QLabel *>(QStringLiteral("alertTitle"))->text(), QStringLiteral("发现新版本"));
    EXPECT_TRUE(delegate.indexes.isEmpty());

    // One click reports to the delegate and the callback with the alert's tag, and removes the
    // alert from the visible list.
    QTest::mouseClick(alert->button(1), Qt::LeftButton);
    EXPECT_EQ(delegate.indexes, QList<int>{1});
    EXPECT_EQ(delegate.alertTags, QList<int>{7});
    EXPECT_EQ(called, QList<int>{1});
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    flushDeferredDeletes();
    EXPECT_TRUE(guard.isNull());
}

TEST(AlertView, ButtonsWithoutCancelStartAtZeroAndAnAlertClosesOnce)
{
    Recorder delegate;
    // An empty cancel title means no cancel button: cancelButtonIndex is −1 and the other buttons
    // start at 0.
    auto *alert = new AlertView(QStringLiteral("掌上医院"), QStringLiteral("请重新启动"), &delegate, QString(),
                                {QStringLiteral("确定")});
    alert->show();
    EXPECT_EQ(alert->cancelButtonIndex(), -1);
    EXPECT_EQ(alert->numberOfButtons(), 1);
    EXPECT_TRUE(alert->clickButton(0));
    // A second click on a closed alert returns false and reports nothing.
    EXPECT_FALSE(alert->clickButton(0)) << "already closed";
    EXPECT_EQ(delegate.indexes, QList<int>{0});
    flushDeferredDeletes();
}

TEST(AlertView, DeletedDelegateOrCallbackContextIsNotCalled)
{
    auto *delegate = new Recorder;
    auto *context = new QObject;
    bool called = false;
    auto *alert = new AlertView(QString(), QStringLiteral("msg"), delegate, QStringLiteral("确定"));
    // context bounds the callback: once context is deleted, the callback is no longer called.
    alert->setCallback([&](int) { called = true; }, context);
    alert->show();
    delete delegate;
    delete context;
    // The click still closes the alert even though nobody is told.
    EXPECT_TRUE(alert->clickButton(0)); // would crash on a dangling delegate
    EXPECT_FALSE(called);
    flushDeferredDeletes();
}

TEST(AlertView, SelfClosingAlertReportsButtonZeroAfterItsInterval)
{
    auto *alert = new AlertView(QStringLiteral("title"), QString());
    // After this call the alert shows only the message, with no title and no buttons, and closes
    // itself after 0.05 s.
    AutoHide::setWithMessage(alert, QStringLiteral("已保存"), 0.05);
    Recorder delegate;
    alert->setDelegate(&delegate); // set after, as a caller may
    alert->show();
    EXPECT_EQ(alert->title(), QString());
    EXPECT_EQ(alert->message(), QStringLiteral("已保存"));
    EXPECT_EQ(alert->numberOfButtons(), 0);
    EXPECT_TRUE(AlertView::visibleAlerts().contains(alert));
    // On closing by itself, the alert reports index 0 to the delegate even though it has no
    // buttons.
    QTRY_VERIFY_WITH_TIMEOUT(AlertView::visibleAlerts().isEmpty(), 2000);
    EXPECT_EQ(delegate.indexes, QList<int>{0});
    flushDeferredDeletes();
}

TEST(ActionSheet, DestructiveFirstCancelLast)
{
    Recorder delegate;
    auto *sheet = new ActionSheet(QStringLiteral("掌上医院"), &delegate, QStringLiteral("取消"), QString(),
                                  {QStringLiteral("拍照"), QStringLiteral("从相册中选取")});
    // Sheets put the destructive button first, the other titles next and cancel last. With no
    // destructive button, cancel is index 2.
    EXPECT_EQ(sheet->cancelButtonIndex(), 2);
    EXPECT_EQ(sheet->destructiveButtonIndex(), -1);
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), QStringLiteral("拍照"));
    ViewController screen;
    screen.show();
    sheet->setTag(1);
    sheet->showInView(&screen);
    EXPECT_EQ(ActionSheet::visibleSheets(), QList<ActionSheet *>{sheet});
    EXPECT_TRUE(sheet->clickButton(1));
    EXPECT_EQ(delegate.indexes, QList<int>{1});
    EXPECT_EQ(delegate.alertTags, QList<int>{1});
    EXPECT_TRUE(ActionSheet::visibleSheets().isEmpty());
    flushDeferredDeletes();

    auto *withDestructive =
        new ActionSheet(QString(), nullptr, QStringLiteral("取消"), QStringLiteral("删除"), {QStringLiteral("编辑")});
    // With a destructive title it takes index 0, the other title 1 and cancel 2.
    EXPECT_EQ(withDestructive->destructiveButtonIndex(), 0);
    EXPECT_EQ(withDestructive->buttonTitleAtIndex(1), QStringLiteral("编辑"));
    EXPECT_EQ(withDestructive->cancelButtonIndex(), 2);
    // This sheet was never shown, so it is deleted directly.
    delete withDestructive;
}

} // namespace
