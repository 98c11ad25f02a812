/*
 * Checks how TileOpener handles a medication tile whose action first asks for the hospital's
 * notice. perform() returns nullptr at once and sends request 10040401 with typeFlag "2". A screen
 * is pushed only after the answer arrives. Each case builds a fresh harness with fake screens
 * registered by class name, so the test can read what was pushed and with which properties.
 */
#include "common/BaseViewController.h"
#include "hospitals/TileOpener.h"
#include "platform/net/QtHttpClient.h"
#include "platform/ui/NavigationController.h"
#include "support/ScreenHarness.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The medication tile of a single-hospital screen asks for the hospital's
// notice first: consent asked for opens the notice, anything else the list.
TEST(TileOpenerMedicationNotice, OpensTheNoticeOnlyWhenTheHospitalAsksForConsent)
{
    struct Case
    {
        const char *name;
        QJsonValue ifSign;
        int code;
        QString opened; // empty: nothing pushed
        bool unreached = false;
    };
    // ifSign as text "1" or number 1 opens the notice, and "0" or no flag opens the list. A
    // nonzero answer code pushes nothing and shows no toast. A connection failure pushes nothing
    // but shows a toast.
    const Case cases[] = {
        {"consent asked for", QStringLiteral("1"), 0, QStringLiteral("MedicationReminderNoticeViewController")},
        {"consent asked for, as a number", 1, 0, QStringLiteral("MedicationReminderNoticeViewController")},
        {"no consent", QStringLiteral("0"), 0, QStringLiteral("MedicationReminderListViewController")},
        {"no flag", QJsonValue(), 0, QStringLiteral("MedicationReminderListViewController")},
        {"refused", QStringLiteral("1"), 1, QString()},
        {"no answer", QStringLiteral("1"), 0, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h;
        ScreenHarness::registerFakeScreen(
            QStringLiteral("MedicationReminderNoticeViewController"),
            {QStringLiteral("content"), QStringLiteral("mimeType"), QStringLiteral("ifSign")});
        ScreenHarness::registerFakeScreen(QStringLiteral("MedicationReminderListViewController"));
        auto *home = new BaseViewController(BaseViewController::PersonData::None);
        NavigationController *nav = h.showInStack(home);
        QJsonObject answer{{QStringLiteral("content"), QStringLiteral("<p>须知</p>")},
                           {QStringLiteral("mimeType"), QStringLiteral("1")}};
        // An undefined ifSign drops the key from the answer altogether, which is the "no flag"
        // case rather than a null value.
        if (!c.ifSign.isUndefined())
            answer.insert(QStringLiteral("ifSign"), c.ifSign);
        if (c.unreached)
            h.http.fail(QStringLiteral("10040401"), QtHttpClient::CannotConnectCode);
        else
            h.http.answerData(QStringLiteral("10040401"), answer, c.code);

        FunctionTileTable::Action action;
        action.kind = FunctionTileTable::Action::Kind::MedicationNoticeCheck;
        action.className = QStringLiteral("MedicationReminderListViewController");
        action.setsTitle = true;
        action.title = QStringLiteral("用药提醒");
        // Nothing opens synchronously; the push waits until flush() delivers the answer.
        EXPECT_EQ(TileOpener::perform(action, home), nullptr);
        ASSERT_TRUE(h.waitForRequest(QStringLiteral("10040401")));
        EXPECT_EQ(h.http.last(QStringLiteral("10040401")).args().value(QStringLiteral("typeFlag")).toString(),
                  QStringLiteral("2"));
        h.flush();

        if (c.opened.isEmpty()) {
            EXPECT_EQ(nav->viewControllers().size(), 1);
            // The tap gets a word when nothing answered; the home stays as it was.
            EXPECT_EQ(h.toasts(), c.unreached ? QStringList{QStringLiteral("无法连接到服务器")} : QStringList{});
            EXPECT_EQ(home->shownLoadFailedView(), nullptr);
            continue;
        }
        ASSERT_EQ(nav->viewControllers().size(), 2);
        ViewController *top = nav->topViewController();
        EXPECT_EQ(top->objectName(), c.opened);
        // The notice screen gets the answer's content, mimeType and ifSign as properties, with
        // ifSign read as text "1" even when it came as a number; the list screen gets the action's
        // title instead.
        if (c.opened.contains(QLatin1String("Notice"))) {
            EXPECT_EQ(top->property("content").toString(), QStringLiteral("<p>须知</p>"));
            EXPECT_EQ(top->property("mimeType").toString(), QStringLiteral("1"));
            EXPECT_EQ(top->property("ifSign").toString(), QStringLiteral("1"));
        } else {
            EXPECT_EQ(top->title(), QStringLiteral("用药提醒"));
        }
    }
}

} // namespace
