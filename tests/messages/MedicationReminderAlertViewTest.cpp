#include "messages/MedicationReminderAlertView.h"
#include "support/ScreenHarness.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace {
QRect inAlert(const MedicationReminderAlertView *alert, const char *name)
{
    const auto *widget = alert->findChild<QWidget *>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    if (!widget)
        return {};
    return QRect(widget->mapTo(alert, QPoint(0, 0)), widget->size());
}
}

// The round picture sits on the panel's top edge; the title, the prompt and
// the buttons must all stay in sight around it.
TEST(MedicationReminderAlertViewTest, ThePictureCoversNeitherTheTitleNorThePrompt)
{
    ScreenHarness h;
    QPointer<MedicationReminderAlertView> alert = new MedicationReminderAlertView;
    alert->show(); // over the key window, as a fired reminder shows it
    h.flush();
    ASSERT_TRUE(alert->isVisible());

    const QRect panel = inAlert(alert, "mainView");
    const QRect icon = inAlert(alert, "iconImageView");
    const QRect title = inAlert(alert, "titleLabel");
    const QRect prompt = inAlert(alert, "promptLabel");
    const QRect strip = inAlert(alert, "hLine");
    EXPECT_EQ(alert->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("服药提醒"));

    EXPECT_EQ(icon.center().x(), panel.center().x());
    EXPECT_LT(icon.top(), panel.top());
    EXPECT_GT(icon.bottom(), panel.top()) << "the picture sits on the panel's edge";
    EXPECT_FALSE(icon.intersects(title));
    EXPECT_FALSE(icon.intersects(prompt));
    EXPECT_TRUE(panel.contains(title));
    EXPECT_LT(title.bottom(), prompt.top());
    EXPECT_LT(prompt.bottom(), strip.top());
    alert->dismiss();
}
