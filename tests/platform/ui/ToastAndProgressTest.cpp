#include "platform/ui/LoadFailedView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Toast.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A press and release at the widget's centre sent to its window, as a user's
// arrive: whatever covers the widget there gets them first.
void clickInWindow(QWidget *widget)
{
    QWidget *top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

// A screen whose controls all lie under a toast: a button under its message,
// one in a corner and a slider that a wheel turns.
class ToastOverControls : public ::testing::Test
{
protected:
    ToastOverControls()
    {
        view.resize(375, 600);
        underMessage->setObjectName(QStringLiteral("underMessage"));
        underMessage->setGeometry(view.width() / 2 - 80, view.height() / 2 - 22, 160, 44);
        inCorner->setObjectName(QStringLiteral("inCorner"));
        inCorner->setGeometry(10, 10, 80, 44);
        slider->setGeometry(320, 400, 30, 150);
        slider->setRange(0, 100);
        slider->setValue(50);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QWidget view;
    QPushButton *underMessage = new QPushButton(QStringLiteral("确定"), &view);
    QPushButton *inCorner = new QPushButton(QStringLiteral("返回"), &view);
    QSlider *slider = new QSlider(Qt::Vertical, &view);
};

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

// What "重新加载" sent again fails again: the toast that says so lies clear
// of the button, under it where there is room, else over it. Before any
// 重新加载 of its view was tapped it lies in the middle.
TEST(Toast, KeepsClearOfTheReloadButtonTappedLast)
{
    struct Case
    {
        const char *name;
        int viewHeight;
        int lines;
        // Where the button's middle lies: under the toast's middle.
        int buttonMiddle;
        bool below;
    };
    const Case cases[] = {
        {"room under the button", 600, 1, 310, true},
        {"no room under it", 320, 5, 225, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QStringList(c.lines, QStringLiteral("医院系统升级中，暂停服务")).join(u'\n');
        QWidget view;
        view.resize(375, c.viewHeight);
        auto *failure = new LoadFailedView(&view);
        failure->resize(375, 160);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QPushButton *reload = failure->reloadButton();
        failure->move(0, c.buttonMiddle - reload->geometry().center().y());
        const QRect button(reload->mapTo(&view, QPoint(0, 0)), reload->size());
        const auto messageOf = [&view](Toast *toast) {
            QApplication::processEvents();
            auto *box = toast->findChild<QWidget *>(QStringLiteral("hudBox"));
            return QRect(box->mapTo(&view, QPoint(0, 0)), box->size());
        };
        Toast *first = Toast::showDetail(&view, text);
        const QRect middle = messageOf(first);
        first->hideAnimated(false);
        EXPECT_NEAR(middle.center().y(), view.rect().center().y(), 1) << "nothing tapped yet";
        ASSERT_TRUE(middle.intersects(button)) << "the case puts the button under the middle";

        clickInWindow(reload);
        // While what it sent again is on its way the button is out of sight, in the same place.
        failure->hide();
        Toast *toast = Toast::showDetail(&view, text);
        failure->show();
        const QRect message = messageOf(toast);
        EXPECT_FALSE(message.intersects(button));
        EXPECT_EQ(message.top() > button.bottom(), c.below);
        EXPECT_TRUE(view.rect().contains(message));
        EXPECT_NEAR(message.center().x(), middle.center().x(), 1);
    }
}

// Every tap that gets no answer says so in a toast: the next tap must not be lost under it.
TEST_F(ToastOverControls, TapsAndWheelTurnsReachWhatIsUnderTheToastWhileItShows)
{
    QPointer<Toast> toast = Toast::showDetail(&view, QStringLiteral("无法连接到服务器"));
    ASSERT_TRUE(toast->geometry().contains(underMessage->geometry()));
    ASSERT_TRUE(toast->geometry().contains(inCorner->geometry()));
    struct Moment
    {
        const char *name;
        int afterMs;
    };
    for (const Moment m : {Moment{"at once", 0}, Moment{"halfway through its time", Toast::defaultDurationMs() / 2}}) {
        SCOPED_TRACE(m.name);
        if (m.afterMs)
            QTest::qWait(m.afterMs);
        ASSERT_TRUE(toast && toast->isShown());
        for (QPushButton *button : {underMessage, inCorner}) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            clickInWindow(button);
            EXPECT_EQ(clicked.count(), 1) << button->objectName().toStdString();
        }
        const int before = slider->value();
        WindowInput::wheel(slider, -120);
        EXPECT_NE(slider->value(), before) << "the wheel turn reached the slider";
        EXPECT_TRUE(toast && toast->isShown()) << "the toast keeps showing";
    }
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

// The busy cover takes what a user gives the screen under it: a tap, Return,
// Space, Tab, typing and the wheel reach nothing there, so nothing is sent
// twice. The focus leaves the screen while the cover is up and comes back
// when it goes, and what was typed under it reaches the field then, but no
// Return, Space or Tab. A toast is a message only: keys go where they went.
TEST_F(ToastOverControls, TheBusyCoverTakesTapsKeysAndTheWheel)
{
    auto *field = new QLineEdit(&view);
    field->setGeometry(100, 10, 150, 30);
    field->show();
    QSignalSpy clicked(underMessage, &QAbstractButton::clicked);
    const auto keysThroughTheWindow = [this] {
        QWindow *window = view.windowHandle();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_A})
            QTest::keyClick(window, key);
    };
    for (QWidget *focused : std::initializer_list<QWidget *>{underMessage, field}) {
        SCOPED_TRACE(focused->metaObject()->className());
        view.activateWindow();
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        QPointer<ProgressHUD> hud = ProgressHUD::showHUDAddedTo(&view);
        EXPECT_FALSE(focused->hasFocus()) << "the focus left what lies under the cover";
        keysThroughTheWindow();
        clickInWindow(underMessage);
        const int before = slider->value();
        WindowInput::wheel(slider, -120);
        EXPECT_EQ(slider->value(), before) << "the wheel turned the slider under the cover";
        EXPECT_EQ(clicked.count(), 0) << "a key or a tap pressed the button under the cover";
        EXPECT_EQ(field->text(), QString()) << "typing reached the field under the cover";
        EXPECT_EQ(QApplication::focusWidget(), hud.data()) << "Tab moved the focus under the cover";

        hud->hideAnimated(false);
        EXPECT_TRUE(focused->hasFocus()) << "the focus came back";
        QCoreApplication::processEvents();
        EXPECT_EQ(field->text(), focused == field ? QStringLiteral("a") : QString())
            << "what was typed under the cover reaches the field that has the focus back, and only a field";
        EXPECT_EQ(clicked.count(), 0) << "a Return or Space under the cover pressed the button once it went";
    }
    QTest::keyClick(view.windowHandle(), Qt::Key_A);
    EXPECT_EQ(field->text(), QStringLiteral("aa")) << "keys reach the screen again";

    QPointer<Toast> toast = Toast::showDetail(&view, QStringLiteral("无法连接到服务器"));
    EXPECT_TRUE(field->hasFocus()) << "a toast takes no focus";
    QTest::keyClick(view.windowHandle(), Qt::Key_B);
    EXPECT_EQ(field->text(), QStringLiteral("aab"));
}

// Text typed under the busy cover is not lost: once the cover goes it
// reaches the field that holds the focus then, the one the cover gives it
// back to, or the one the cover's owner gives it to as the wait ends (a
// search without an answer gives it to its search field). Keys that press
// or move something (Return, Space, Tab, Backspace, a shortcut) are not
// handed on, and nothing reaches a button or a field that takes no text.
TEST_F(ToastOverControls, TextTypedUnderTheBusyCoverReachesTheFieldThatHasTheFocusOnceItGoes)
{
    struct Case
    {
        const char *name;
        const char *focusedBefore; // objectName; what the cover takes the focus from
        const char *focusedAfter;  // objectName; what the owner focuses as the cover goes, null: nothing
        const char *receives;      // objectName of the field that gets the text, null: none
    };
    const Case cases[] = {
        {"back to the field it came from", "field", nullptr, "field"},
        {"given to another field as the cover goes", "underMessage", "other", "other"},
        {"back to a button", "underMessage", nullptr, nullptr},
        {"back to a field that takes no text", "readOnly", nullptr, nullptr},
    };
    auto *field = new QLineEdit(QStringLiteral("x"), &view);
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(100, 10, 150, 30);
    auto *other = new QLineEdit(QStringLiteral("x"), &view);
    other->setObjectName(QStringLiteral("other"));
    other->setGeometry(100, 50, 150, 30);
    auto *readOnly = new QLineEdit(QStringLiteral("x"), &view);
    readOnly->setObjectName(QStringLiteral("readOnly"));
    readOnly->setReadOnly(true);
    readOnly->setGeometry(100, 90, 150, 30);
    for (QWidget *w : std::initializer_list<QWidget *>{field, other, readOnly})
        w->show();
    QSignalSpy clicked(underMessage, &QAbstractButton::clicked);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (QLineEdit *f : {field, other, readOnly})
            f->setText(QStringLiteral("x"));
        view.activateWindow();
        view.findChild<QWidget *>(QString::fromUtf8(c.focusedBefore))->setFocus();
        QPointer<ProgressHUD> hud = ProgressHUD::showHUDAddedTo(&view);
        QWindow *window = view.windowHandle();
        QTest::keyClick(window, Qt::Key_A);
        QTest::keyClick(window, 'B', Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_1);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backspace})
            QTest::keyClick(window, key);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier); // select all, under a field's focus
        QTest::keyClick(window, Qt::Key_Period);
        EXPECT_EQ(field->text(), QStringLiteral("x")) << "nothing reaches a field while the cover is up";

        hud->hideAnimated(false);
        if (c.focusedAfter)
            view.findChild<QWidget *>(QString::fromUtf8(c.focusedAfter))->setFocus();
        QCoreApplication::processEvents();
        for (QLineEdit *f : {field, other, readOnly})
            EXPECT_EQ(f->text(),
                      f->objectName() == QLatin1String(c.receives) ? QStringLiteral("xaB1.") : QStringLiteral("x"))
                << f->objectName().toStdString();
        EXPECT_EQ(clicked.count(), 0);
        // Handed on once: a later cover starts with nothing typed.
        QPointer<ProgressHUD> next = ProgressHUD::showHUDAddedTo(&view);
        next->hideAnimated(false);
        QCoreApplication::processEvents();
        if (c.receives) {
            EXPECT_EQ(view.findChild<QLineEdit *>(QString::fromUtf8(c.receives))->text(), QStringLiteral("xaB1."));
        }
    }
}

} // namespace
