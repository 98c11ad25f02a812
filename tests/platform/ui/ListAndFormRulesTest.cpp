/*
 * Table-driven checks for four small rules that need no window of their own: the list pager's next
 * page and more-to-come flag, the swipe rule's row offsets during drags and releases, text length
 * cutting, and the form validator's first failing check.
 */
#include "platform/ui/FormValidator.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/SwipeRule.h"
#include "platform/ui/TextLengthLimit.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pages count from 1. With page size 15 and 3 total pages, loading 15, 15 and then 4 rows moves to
// pages 2, 3 and 4, and only the last load ends hasMore; a total of 0 counts as one page.
TEST(ListPager, NextPageAndWhetherMoreExist)
{
    struct Page
    {
        int rows;
        int totalPages; // negative: the answer gives no total
        int nextPage;
        bool hasMore;
    };
    struct Case
    {
        const char *name;
        int pageSize;
        QList<Page> pages;
    };
    const QList<Case> cases{
        {"total pages given", 15, {{15, 3, 2, true}, {15, 3, 3, true}, {4, 3, 4, false}}},
        {"zero total pages is one page", 15, {{0, 0, 2, false}}},
        {"total shrinks under the page", 15, {{15, 5, 2, true}, {15, 1, 3, false}}},
        {"no total: a full page may have more", 10, {{10, -1, 2, true}, {10, -1, 3, true}, {3, -1, 4, false}}},
        {"no total: an empty first page", 10, {{0, -1, 2, false}}},
    };
    for (const Case &c : cases) {
        ListPager pager(c.pageSize);
        EXPECT_EQ(pager.page(), 1) << c.name;
        EXPECT_TRUE(pager.hasMore()) << c.name;
        // Without a total, a page with as many rows as the page size leaves more to fetch and a
        // shorter one ends the list, so 10, 10 and 3 rows stop after the third page.
        for (const Page &p : c.pages) {
            pager.pageLoaded(p.rows, p.totalPages);
            EXPECT_EQ(pager.page(), p.nextPage) << c.name;
            EXPECT_EQ(pager.hasMore(), p.hasMore) << c.name << " after page " << p.nextPage - 1;
        }
        // reset returns to page 1 with more to load, whatever came before.
        pager.reset();
        EXPECT_EQ(pager.page(), 1) << c.name;
        EXPECT_TRUE(pager.hasMore()) << c.name;
    }
}

// Offsets count how far a row's 140-pixel buttons are shown. Dragging left by dx shows -dx,
// clamped to 0..140. On release a row past half, 70, snaps to 140 and one short of it snaps to 0,
// so 80 opens and 60 shuts.
TEST(SwipeRule, RowsOpenPastHalfTheirButtonsAndOnlyWhenAllowed)
{
    struct Step
    {
        int row;
        int dx; // drag so far; 0 with release
        bool release;
        bool maySwipe;
        int offsetRow0;
        int offsetRow1;
    };
    struct Case
    {
        const char *name;
        bool closesOthers;
        QList<Step> steps;
    };
    // An open row dragged right by 120 shows 140 − 120 = 20 and then shuts on release; with
    // closesOthers, dragging row 1 resets row 0 to 0, and without it row 0 keeps 140.
    const QList<Case> cases{
        {"past half snaps open", true, {{0, -80, false, true, 80, 0}, {0, 0, true, true, 140, 0}}},
        {"short of half snaps shut", true, {{0, -60, false, true, 60, 0}, {0, 0, true, true, 0, 0}}},
        {"never beyond the buttons", true, {{0, -500, false, true, 140, 0}}},
        {"rightwards does nothing on a closed row", true, {{0, 50, false, true, 0, 0}}},
        {"a row that may not swipe stays", true, {{1, -100, false, false, 0, 0}, {1, 0, true, false, 0, 0}}},
        {"an open row drags shut",
         true,
         {{0, -100, false, true, 100, 0},
          {0, 0, true, true, 140, 0},
          {0, 120, false, true, 20, 0},
          {0, 0, true, true, 0, 0}}},
        {"opening another closes the first",
         true,
         {{0, -100, false, true, 100, 0}, {0, 0, true, true, 140, 0}, {1, -100, false, true, 0, 100}}},
        {"others stay open when asked",
         false,
         {{0, -100, false, true, 100, 0}, {0, 0, true, true, 140, 0}, {1, -100, false, true, 140, 100}}},
    };
    for (const Case &c : cases) {
        SwipeRule rule;
        rule.setButtonsWidth(140);
        rule.setClosesOthers(c.closesOthers);
        int i = 0;
        for (const Step &s : c.steps) {
            if (s.release)
                rule.release(s.row);
            else
                rule.drag(s.row, s.dx, s.maySwipe);
            EXPECT_EQ(rule.offset(0), s.offsetRow0) << c.name << " step " << i;
            EXPECT_EQ(rule.offset(1), s.offsetRow1) << c.name << " step " << i;
            ++i;
        }
    }
}

// The limit counts UTF-16 units and never splits a surrogate pair. "abcd" plus the two-unit face
// is 6 units over a limit of 5, so the face is dropped whole, while "abc" plus the face is exactly
// 5 and kept. A limit of 0 leaves the text uncut.
TEST(TextLengthLimit, CutKeepsTheStartAndWholeCharacters)
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    struct Case
    {
        QString text;
        int limit;
        QString expected;
    };
    const QList<Case> cases{
        {QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {QStringLiteral("abcdef"), 5, QStringLiteral("abcde")},
        {QStringLiteral("张三李四王五"), 4, QStringLiteral("张三李四")},
        {QStringLiteral("abcd") + face, 5, QStringLiteral("abcd")},
        {QStringLiteral("abc") + face, 5, QStringLiteral("abc") + face},
        {QStringLiteral("anything"), 0, QStringLiteral("anything")},
        {QString(), 3, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextLengthLimit::cut(c.text, c.limit), c.expected) << c.text.toStdString() << " / " << c.limit;
}

// Applied to a field with a limit of 6, the cut keeps the text before the cursor: pasting "xyz" at
// position 2 of "1234" would give the 7 characters "12xyz34", so the end is cut to "12xyz3".
TEST(TextLengthLimit, TypingAndPastingIntoAFieldAreCut)
{
    struct Case
    {
        const char *name;
        QString before;
        int cursor;
        QString typed;
        bool paste;
        QString after;
    };
    const QList<Case> cases{
        {"typing stops at the limit", QStringLiteral("1234"), 4, QStringLiteral("5678"), false,
         QStringLiteral("123456")},
        {"pasting cuts the end", QStringLiteral("12"), 2, QStringLiteral("abcdefgh"), true, QStringLiteral("12abcd")},
        {"pasting into the middle keeps the start", QStringLiteral("1234"), 2, QStringLiteral("xyz"), true,
         QStringLiteral("12xyz3")},
    };
    for (const Case &c : cases) {
        QLineEdit field;
        TextLengthLimit::apply(&field, 6);
        field.setText(c.before);
        field.setCursorPosition(c.cursor);
        if (c.paste)
            field.insert(c.typed);
        else
            QTest::keyClicks(&field, c.typed);
        EXPECT_EQ(field.text(), c.after) << c.name;
        // After cutting, the cursor must not point past the shortened text.
        EXPECT_LE(field.cursorPosition(), int(field.text().size())) << c.name;
    }
}

// Checks run in the order they were added, and the first failing one names its field and message,
// so an empty user name wins even when the password and phone are also bad.
TEST(FormValidator, TheFirstFailingCheckInOrderGivesTheMessage)
{
    FormValidator validator;
    validator.check(QStringLiteral("user"), FormValidator::notEmpty(), QStringLiteral("请输入用户名"))
        .check(QStringLiteral("pwd"), FormValidator::notEmpty(), QStringLiteral("请输入密码"))
        .check(QStringLiteral("pwd"), FormValidator::lengthBetween(6, 16), QStringLiteral("密码长度为6-16位"))
        .check(QStringLiteral("phone"), FormValidator::matches(QStringLiteral("1[0-9]{10}")),
               QStringLiteral("手机号码格式不正确"));
    struct Case
    {
        QString user, pwd, phone;
        QString field, message; // empty: passes
    };
    // The password must be 6 to 16 long, so 3 and 17 characters fail; the phone pattern must match
    // the whole text, since 10-digit and 12-digit numbers fail.
    const QList<Case> cases{
        {"", "", "", "user", "请输入用户名"},
        {"", "123456", "13800000000", "user", "请输入用户名"},
        {"u", "", "x", "pwd", "请输入密码"},
        {"u", "123", "13800000000", "pwd", "密码长度为6-16位"},
        {"u", "12345678901234567", "13800000000", "pwd", "密码长度为6-16位"},
        {"u", "123456", "1380000000", "phone", "手机号码格式不正确"},
        {"u", "123456", "138000000001", "phone", "手机号码格式不正确"},
        {"u", "123456", "13800000000", "", ""},
    };
    for (const Case &c : cases) {
        const auto failure = validator.firstFailure(
            {{QStringLiteral("user"), c.user}, {QStringLiteral("pwd"), c.pwd}, {QStringLiteral("phone"), c.phone}});
        if (c.message.isEmpty()) {
            EXPECT_FALSE(failure.has_value()) << c.user.toStdString() << "/" << c.pwd.toStdString();
            continue;
        }
        ASSERT_TRUE(failure.has_value()) << c.message.toStdString();
        EXPECT_EQ(failure->field, c.field);
        EXPECT_EQ(failure->message, c.message);
    }
}

// A failure carries the alert button given with its check, and a check given none reports 确定.
// sameAs compares with the other field exactly, so a difference in case fails, and so does an
// empty password against a filled confirmation.
TEST(FormValidator, AConfirmationMustMatchItsFieldAndAFailureCarriesItsAlertButton)
{
    FormValidator validator;
    validator
        .check(QStringLiteral("again"), FormValidator::notEmpty(), QStringLiteral("请输入确认密码"),
               QStringLiteral("确认"))
        .check(QStringLiteral("again"), FormValidator::sameAs(QStringLiteral("pwd")),
               QStringLiteral("两次密码输入不一致"));
    struct Case
    {
        QString pwd, again;
        QString message, button; // empty: passes
    };
    const QList<Case> cases{
        {"123456", "", "请输入确认密码", "确认"},
        {"123456", "12345", "两次密码输入不一致", "确定"},
        {"123456", "1234567", "两次密码输入不一致", "确定"},
        {"", "123456", "两次密码输入不一致", "确定"},
        {"abcdef", "ABCDEF", "两次密码输入不一致", "确定"},
        {"123456", "123456", "", ""},
    };
    for (const Case &c : cases) {
        const auto failure =
            validator.firstFailure({{QStringLiteral("pwd"), c.pwd}, {QStringLiteral("again"), c.again}});
        if (c.message.isEmpty()) {
            EXPECT_FALSE(failure.has_value()) << c.again.toStdString();
            continue;
        }
        ASSERT_TRUE(failure.has_value()) << c.message.toStdString();
        EXPECT_EQ(failure->field, QStringLiteral("again"));
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->button, c.button);
    }
}

} // namespace
