/*
 * Checks the shared keyboard manager. Once it is enabled with resign-on-touch-outside, a click
 * outside the focused field or text area takes its focus away and still reaches the clicked
 * button. Nothing happens while the manager is off, and a screen's endEditing only clears focus
 * inside that screen.
 */
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/ViewController.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct Form
{
    // Builds a shown screen with a line edit, a text area and a button, and waits until it is the
    // active window, since hasFocus is only true inside the active window.
    Form()
    {
        auto *column = new QVBoxLayout(&screen);
        field = new QLineEdit(&screen);
        notes = new QTextEdit(&screen);
        button = new QPushButton(QStringLiteral("登录"), &screen);
        button->setFocusPolicy(Qt::NoFocus); // as on a phone, a button takes no focus
        column->addWidget(field);
        column->addWidget(notes);
        column->addWidget(button);
        screen.resize(375, 400);
        screen.show();
        QApplication::setActiveWindow(&screen);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    // The manager is one shared instance, so both settings are switched off again for the next
    // test.
    ~Form()
    {
        KeyboardManager::sharedManager().setEnabled(false);
        KeyboardManager::sharedManager().setShouldResignOnTouchOutside(false);
    }
    ViewController screen;
    QLineEdit *field;
    QTextEdit *notes;
    QPushButton *button;
};

TEST(KeyboardManager, TouchOutsideTheFieldEndsEditingAndStillReachesItsTarget)
{
    Form form;
    KeyboardManager::sharedManager().setEnabled(true);
    KeyboardManager::sharedManager().setShouldResignOnTouchOutside(true);
    int clicks = 0;
    QObject::connect(form.button, &QPushButton::clicked, [&] { ++clicks; });

    form.field->setFocus();
    ASSERT_TRUE(form.field->hasFocus());
    QTest::mouseClick(form.field, Qt::LeftButton);
    EXPECT_TRUE(form.field->hasFocus()) << "a touch inside keeps editing";

    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_FALSE(form.field->hasFocus());
    EXPECT_EQ(clicks, 1);

    form.notes->setFocus();
    // The text area takes clicks on its viewport, a child widget, which must still count as
    // inside.
    QTest::mouseClick(form.notes->viewport(), Qt::LeftButton);
    EXPECT_TRUE(form.notes->hasFocus()) << "the text area's own surface counts as inside";
    QTest::mouseClick(&form.screen, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(form.notes->hasFocus());
}

TEST(KeyboardManager, DoesNothingUntilTurnedOn)
{
    Form form;
    // Only resign-on-touch is set; the manager itself stays disabled.
    KeyboardManager::sharedManager().setShouldResignOnTouchOutside(true);
    form.field->setFocus();
    QTest::mouseClick(form.button, Qt::LeftButton);
    EXPECT_TRUE(form.field->hasFocus());
}

TEST(KeyboardManager, EndEditingOnlyWithinTheScreen)
{
    Form form;
    form.field->setFocus();
    ViewController other;
    other.endEditing();
    EXPECT_TRUE(form.field->hasFocus()) << "another screen's end of editing leaves this field";
    form.screen.endEditing();
    EXPECT_FALSE(form.field->hasFocus());
}

} // namespace
