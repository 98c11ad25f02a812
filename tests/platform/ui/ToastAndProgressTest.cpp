#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Toast.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(Toast, TextOnlyWithBoldFifteenPointDetailAndTheGivenDuration)
{
    QWidget view;
    view.resize(375, 600);
    view.show();
    struct Case
    {
        int requested; // 0: the default
        int expected;
    };
    for (const Case c : {Case{0, 3000}, Case{2000, 2000}}) {
        Toast *toast = c.requested ? Toast::showDetail(&view, QStringLiteral("请输入用户名"), c.requested)
                                   : Toast::showDetail(&view, QStringLiteral("请输入用户名"));
        EXPECT_EQ(toast->pendingHideMs(), c.expected);
        EXPECT_EQ(toast->mode(), ProgressHUD::Mode::Text);
        EXPECT_EQ(toast->margin(), 15);
        EXPECT_TRUE(toast->detailsLabelFont().bold());
        EXPECT_EQ(toast->detailsLabelFont().pixelSize(), 15);
        EXPECT_EQ(toast->detailsLabelText(), QStringLiteral("请输入用户名"));
        EXPECT_EQ(toast->geometry(), view.rect());
        EXPECT_TRUE(toast->removeFromSuperViewOnHide());
        toast->hideAnimated(false);
    }
}

TEST(Toast, HidesOnItsOwnAndIsRemoved)
{
    QWidget view;
    view.show();
    QPointer<Toast> toast = Toast::showLabel(&view, QStringLiteral("无法连接到服务器"), 30);
    QSignalSpy hidden(toast.data(), &ProgressHUD::hidden);
    EXPECT_EQ(toast->labelText(), QStringLiteral("无法连接到服务器"));
    EXPECT_TRUE(toast->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 2000);
    EXPECT_EQ(hidden.count(), 1);
}

TEST(ProgressHUD, ShownOverAViewAndHiddenFromIt)
{
    QWidget view;
    view.resize(300, 400);
    view.show();
    EXPECT_FALSE(ProgressHUD::hideHUDForView(&view)) << "nothing to hide yet";

    QPointer<ProgressHUD> hud = ProgressHUD::showHUDAddedTo(&view);
    EXPECT_EQ(ProgressHUD::HUDForView(&view), hud.data());
    EXPECT_EQ(hud->mode(), ProgressHUD::Mode::Indeterminate);
    EXPECT_TRUE(hud->isVisible());
    view.resize(320, 500);
    EXPECT_EQ(hud->geometry(), view.rect()) << "it follows the view";

    EXPECT_TRUE(ProgressHUD::hideHUDForView(&view));
    EXPECT_EQ(ProgressHUD::HUDForView(&view), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hud.isNull());
}

} // namespace
