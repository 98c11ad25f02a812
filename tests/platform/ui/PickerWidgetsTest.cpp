/*
 * Drives the picker widgets through clicks as a user would. It covers a field's input view, which
 * opens on focus with cancel and done buttons and dims the form above it, and the action-sheet
 * string picker. It also covers the date, year-month-day and dependent wheels, and picker sheets
 * shown at the bottom or centred. Most tests loop over confirm and cancel, or over several cases,
 * building fresh widgets each time and checking what the handlers recorded. Sheets and pickers go
 * away through deferred deletion, so EventLoopWaits::flushDeletes runs before the tests check that
 * none are visible. PickerFormStack places a form in a navigation stack to check that pickers
 * close with their screen.
 */
#include "platform/ui/ActionSheetStringPicker.h"
#include "platform/ui/DatePickerWheel.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/WheelPicker.h"
#include "platform/ui/DependentWheel.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerSheet.h"
#include "platform/ui/YearMonthDayWheel.h"
#include "support/EventLoopWaits.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(PickerInputViewTest, CancelLeavesTheFieldAndTheValueToSendAndDoneTakesTheChoice)
{
    QWidget window;
    window.resize(375, 667);
    auto *field = new QLineEdit(&window);
    field->setText(QStringLiteral("未婚"));
    auto *wheel = new WheelPicker(1);
    wheel->setRows(0, {QStringLiteral("未婚"), QStringLiteral("已婚")});
    auto *input = new PickerInputView(wheel, QStringLiteral("完成"), &window);
    input->attachTo(field);
    // toSend stands for the value sent with the form. Only done changes it, to the selected row
    // plus one.
    QString toSend = QStringLiteral("1");
    QObject::connect(input, &PickerInputView::done, [&] {
        field->setText(wheel->rows(0).at(wheel->selectedRow(0)));
        toSend = QString::number(wheel->selectedRow(0) + 1);
    });
    window.show();

    // Cancel runs first, so the done pass starts from the unchanged field text and value.
    for (const bool confirm : {false, true}) {
        field->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(input->isVisible());
        // The input view sits flush with the window's bottom edge.
        EXPECT_EQ(input->geometry().bottom(), window.rect().bottom());
        // A click selects the row on the wheel, but the field keeps its text until done.
        QTest::mouseClick(wheel->columnView(0)->viewport(), Qt::LeftButton, {},
                          wheel->columnView(0)->visualItemRect(wheel->columnView(0)->item(1)).center());
        EXPECT_EQ(wheel->selectedRow(0), 1);
        QTest::mouseClick(confirm ? input->doneButton() : input->cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(input->isVisible());
        // Either button hides the view and takes focus from the field, so focusing the field again
        // reopens the picker in the next pass.
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(field->text(), confirm ? QStringLiteral("已婚") : QStringLiteral("未婚"));
        EXPECT_EQ(toSend, confirm ? QStringLiteral("2") : QStringLiteral("1"));
    }
    // The attached field is read-only, so only the picker changes its text.
    EXPECT_TRUE(field->isReadOnly());
}

// While a field's picker is up, the form above it is dimmed, as under the
// app's other pickers; taps still reach the form; the dim goes with the picker.
TEST(PickerInputViewTest, DimsTheFormAboveWhileShown)
{
    QWidget window;
    window.resize(375, 667);
    auto *field = new QLineEdit(&window);
    // Both the field and the other button sit near the top, in the area the dim covers.
    field->setGeometry(10, 10, 200, 30);
    auto *other = new QPushButton(QStringLiteral("其他"), &window);
    other->setGeometry(10, 60, 200, 40);
    int pressed = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++pressed; });
    auto *wheel = new DependentWheel(DependentPickerModel({{QStringLiteral("药物"), {QStringLiteral("青霉素")}}}));
    auto *input = new PickerInputView(wheel, QStringLiteral("确定"), &window);
    input->attachTo(field);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (QPushButton *closer : {input->cancelButton(), input->doneButton()}) {
        field->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(input->isVisible());
        QWidget *dim = input->dimmedCover();
        ASSERT_NE(dim, nullptr);
        EXPECT_TRUE(dim->isVisible());
        // The dim spans the full width from the top down to the input view, leaving the picker
        // itself uncovered.
        EXPECT_EQ(dim->geometry(), QRect(0, 0, 375, input->geometry().top()));
        // One pixel inside the covered area is grabbed, and it must be darker than the window
        // colour.
        const QImage shot = window.grab(QRect(300, 300, 1, 1)).toImage();
        EXPECT_LT(shot.pixelColor(0, 0).lightness(), window.palette().color(QPalette::Window).lightness())
            << "the form is dimmed";

        // The click goes to the window handle, so it lands on whatever widget lies at that point,
        // as a real tap would. A click sent straight to the button would never meet the dim.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, other->geometry().center());
        // pressed counts across both passes: one after the first pass, two after the second.
        EXPECT_EQ(pressed, closer == input->cancelButton() ? 1 : 2) << "a tap under the dim still arrives";

        // Cancel closes in the first pass and done in the second, and each must take the dim with
        // it.
        QTest::mouseClick(closer, Qt::LeftButton);
        EXPECT_FALSE(input->isVisible());
        EXPECT_FALSE(dim->isVisible());
    }
}

// A second field's picker takes the place of the first one's: one picker and
// one dim at a time.
TEST(PickerInputViewTest, OnePickerAtATime)
{
    QWidget window;
    window.resize(375, 667);
    QList<QLineEdit *> fields;
    QList<PickerInputView *> inputs;
    for (int i = 0; i < 2; ++i) {
        auto *field = new QLineEdit(&window);
        field->setGeometry(10, 10 + 50 * i, 200, 30);
        auto *wheel = new WheelPicker(1);
        wheel->setRows(0, {QStringLiteral("甲"), QStringLiteral("乙")});
        auto *input = new PickerInputView(wheel, QStringLiteral("确定"), &window);
        input->attachTo(field);
        fields << field;
        inputs << input;
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Opening field 0, then field 1, then field 0 again checks the handover in both directions.
    for (int i : {0, 1, 0}) {
        SCOPED_TRACE(i);
        // The tap goes through the window, so the focus change follows a real click.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, fields[i]->geometry().center());
        EXPECT_TRUE(inputs[i]->isVisible());
        EXPECT_FALSE(inputs[1 - i]->isVisible());
        ASSERT_NE(inputs[i]->dimmedCover(), nullptr);
        EXPECT_TRUE(inputs[i]->dimmedCover()->isVisible());
        // A view that was never shown may not have a dim yet, so the other view's dim is checked
        // only when it exists.
        if (QWidget *dim = inputs[1 - i]->dimmedCover()) {
            EXPECT_FALSE(dim->isVisible());
        }
    }
}

TEST(ActionSheetStringPickerTest, DoneHandsOverTheRowAndCancelNothing)
{
    QWidget window;
    window.resize(375, 667);
    window.show();
    const QStringList rows{QStringLiteral("1公里"), QStringLiteral("2公里"), QStringLiteral("5公里")};
    for (const bool confirm : {true, false}) {
        QList<QPair<int, QString>> chosen;
        int cancels = 0;
        // Row 1 is preselected. The first callback gets the row and its text on done, and the
        // second runs on cancel.
        ActionSheetStringPicker *picker = ActionSheetStringPicker::show(
            QStringLiteral("搜索半径"), rows, 1, &window,
            [&](int row, const QString &text) {
                chosen.append({row, text});
            },
            [&] { ++cancels; });
        // Exactly one picker is listed while it is up.
        ASSERT_EQ(ActionSheetStringPicker::visiblePickers(), QList<ActionSheetStringPicker *>{picker});
        EXPECT_EQ(picker->title(), QStringLiteral("搜索半径"));
        // The title stands in the middle of the bar, clear of both buttons.
        const auto *title = picker->findChild<QLabel *>(QStringLiteral("pickerTitle"));
        ASSERT_NE(title, nullptr);
        const QWidget *bar = title->parentWidget();
        const QRect done = picker->inputView()->doneButton()->geometry();
        // The title must be centred within 4 px and end at least 40 px before the done button.
        EXPECT_NEAR(title->geometry().center().x(), bar->width() / 2, 4);
        EXPECT_GE(done.left() - title->geometry().right(), 40);
        EXPECT_EQ(picker->wheel()->selectedRow(0), 1);
        QListWidget *column = picker->wheel()->columnView(0);
        // Row 2 is picked before closing, so the cancel pass shows that a changed row still hands
        // over nothing.
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(column->item(2)).center());
        // Cancel here is a tap at 10,10 on the picker's own area, outside the sheet, not a button.
        if (confirm)
            QTest::mouseClick(picker->inputView()->doneButton(), Qt::LeftButton);
        else
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(10, 10)); // the dimmed screen
        // The picker is deleted later, so pending deletions run before the list is checked.
        EventLoopWaits::flushDeletes();
        EXPECT_TRUE(ActionSheetStringPicker::visiblePickers().isEmpty());
        if (confirm)
            EXPECT_EQ(chosen, (QList<QPair<int, QString>>{{2, QStringLiteral("5公里")}}));
        else
            EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(cancels, confirm ? 0 : 1);
    }
}

namespace {
// Scrolls the row into view so the click lands on it. The ASSERT in this void helper ends only the
// helper, not the calling test.
void pick(WheelPicker *wheel, int column, int row)
{
    QListWidget *view = wheel->columnView(column);
    ASSERT_LT(row, view->count());
    view->scrollToItem(view->item(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
}

// Joins the selected row text of each column. QList::value gives an empty string for row -1, so a
// column with no selection adds nothing.
QString chosenText(const WheelPicker *wheel)
{
    QString text;
    for (int column = 0; column < wheel->columnCount(); ++column)
        text += wheel->rows(column).value(wheel->selectedRow(column));
    return text;
}
}

TEST(DatePickerWheelTest, WheelsOfferNothingOutsideTheLimits)
{
    using Unit = DatePickerColumns::Unit;
    DatePickerModel model(DatePickerModel::Mode::Date);
    const QTimeZone zone = model.timeZone();
    model.setMinimum(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    model.setMaximum(QDateTime(QDate(2026, 3, 15), QTime(23, 0), zone));
    // Set after the limits, so the date lies inside them.
    model.setDate(QDateTime(QDate(2026, 3, 1), QTime(9, 0), zone));
    DatePickerWheel wheel(model);
    wheel.resize(375, 216);
    wheel.show();
    WheelPicker *wheels = wheel.wheels();
    // Columns are looked up by unit rather than by position.
    const int year = wheel.columnOf(Unit::Year), month = wheel.columnOf(Unit::Month), day = wheel.columnOf(Unit::Day);
    EXPECT_EQ(chosenText(wheels), QStringLiteral("2026年03月01日"));
    // The year wheel runs from 1970 to the latest year, and in the latest month the month and day
    // wheels stop at the maximum's month and day.
    EXPECT_EQ(wheels->rows(year).first(), QStringLiteral("1970年"));
    EXPECT_EQ(wheels->rows(year).last(), QStringLiteral("2026年"));
    EXPECT_EQ(wheels->rows(month).last(), QStringLiteral("03月"));
    EXPECT_EQ(wheels->rows(day).last(), QStringLiteral("15日"));

    // The 31st of December 2025, then the year 2026: beyond, so held at the latest day.
    pick(wheels, year, 2025 - 1970);
    // An earlier year offers all 12 months again.
    EXPECT_EQ(wheels->rows(month).size(), 12);
    pick(wheels, month, 11);
    pick(wheels, day, 30);
    EXPECT_EQ(chosenText(wheels), QStringLiteral("2025年12月31日"));
    // Row 56 moves to the latest year, where December 31st lies past the maximum, so the month and
    // day are pulled back to the latest day.
    pick(wheels, year, 2026 - 1970);
    // The value is compared in the model's zone, the zone the maximum was given in.
    EXPECT_EQ(wheel.date().toTimeZone(zone).date(), QDate(2026, 3, 15));
    EXPECT_EQ(chosenText(wheels), QStringLiteral("2026年03月15日"));
}

TEST(DatePickerColumnsTest, EachWheelRunsWithinTheLimitsOfTheUnitsAboveIt)
{
    using Unit = DatePickerColumns::Unit;
    const QTimeZone zone = DatePickerModel(DatePickerModel::Mode::Time).timeZone();
    const QDate day(2026, 3, 10);
    struct Case
    {
        const char *value;
        const char *minimum;
        const char *maximum;
        QList<QPair<int, int>> ranges; // hour wheel, minute wheel
    };
    // The hour wheel runs from the minimum's hour to the maximum's hour. The minute wheel is cut
    // only when the selected hour is a limit's hour: at 08:30 with an 08:15 minimum, minutes start
    // at 15, and at 20:10 under 20:45, they end at 45.
    const Case cases[] = {
        {"09:30", "", "", {{0, 23}, {0, 59}}},
        {"09:30", "08:15", "20:45", {{8, 20}, {0, 59}}},
        {"08:30", "08:15", "20:45", {{8, 20}, {15, 59}}},
        {"20:10", "08:15", "20:45", {{8, 20}, {0, 45}}},
        {"07:00", "08:15", "", {{8, 23}, {15, 59}}}, // held at the earliest time
    };
    for (const Case &c : cases) {
        DatePickerModel model(DatePickerModel::Mode::Time);
        model.setDate(QDateTime(day, QTime(12, 0), zone));
        // An empty string means no limit, so the setter is skipped.
        if (*c.minimum)
            model.setMinTime(QLatin1String(c.minimum));
        if (*c.maximum)
            model.setMaxTime(QLatin1String(c.maximum));
        // The current time is set after the limits, so they clamp it, as 07:00 shows by being held
        // at 08:15.
        model.setCurrentTime(QLatin1String(c.value));
        // Time mode yields two columns, hour then minute.
        const auto columns = DatePickerColumns::columns(model);
        ASSERT_EQ(columns.size(), 2) << c.value;
        EXPECT_EQ(columns.at(0).unit, Unit::Hour);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(columns.at(i).first, c.ranges.at(i).first) << c.value << " " << c.minimum << " " << i;
            EXPECT_EQ(columns.at(i).last, c.ranges.at(i).second) << c.value << " " << c.maximum << " " << i;
        }
    }
    // Values are zero-padded to two digits. The month carries its unit suffix, while the hour has
    // none.
    EXPECT_EQ(DatePickerColumns::text(Unit::Hour, 9), QStringLiteral("09"));
    EXPECT_EQ(DatePickerColumns::text(Unit::Month, 3), QStringLiteral("03月"));
}

TEST(YearMonthDayWheelTest, WheelsFollowTheChoicesAndNeverShowThe31stOfFebruary)
{
    YearMonthDayWheel wheel(YearMonthDayPickerModel(QDate(2026, 3, 15)));
    wheel.resize(375, 216);
    wheel.show();
    // The latest day limits the first view to 3 months and 15 days.
    EXPECT_EQ(wheel.rows(1).size(), 3);
    EXPECT_EQ(wheel.rows(2).size(), 15);
    // Row 53 is 2023, a past year, so all 12 months come back.
    pick(&wheel, 0, 2023 - 1970);
    EXPECT_EQ(wheel.rows(1).size(), 12);
    pick(&wheel, 1, 0);  // January
    pick(&wheel, 2, 30); // the 31st
    pick(&wheel, 1, 1);  // then February
    // The 31st is held at February's last day, row 27 for the 28th.
    EXPECT_EQ(wheel.rows(2).size(), 28);
    EXPECT_EQ(wheel.selectedRow(2), 27);
    EXPECT_EQ(wheel.model().selectedText(), QStringLiteral("2023年02月28日"));
    // A leap-year string widens the day wheel to 29 rows and selects the 29th, row 28.
    wheel.setTimeString(QStringLiteral("2024年02月29日"));
    EXPECT_EQ(wheel.rows(2).size(), 29);
    EXPECT_EQ(wheel.selectedRow(2), 28);
}

TEST(DependentWheelTest, SecondWheelFollowsTheFirst)
{
    DependentWheel wheel(
        DependentPickerModel({{QStringLiteral("药物"), {QStringLiteral("青霉素"), QStringLiteral("头孢")}},
                              {QStringLiteral("食物"), {QStringLiteral("海鲜")}}}));
    wheel.resize(375, 216);
    wheel.show();
    EXPECT_EQ(wheel.rows(1), (QStringList{QStringLiteral("青霉素"), QStringLiteral("头孢")}));
    // Picking the second group replaces the second wheel's rows with its entries and selects the
    // only one.
    pick(&wheel, 0, 1);
    EXPECT_EQ(wheel.rows(1), QStringList{QStringLiteral("海鲜")});
    EXPECT_EQ(wheel.model().selectedEntry(), QStringLiteral("海鲜"));
}

TEST(PickerSheetTest, ATimePanelTakesTheTimeOnlyOnDone)
{
    QWidget window;
    window.resize(375, 667);
    window.show();
    // Cancel runs first, so the done pass starts from 08:00 again.
    for (const bool confirm : {false, true}) {
        DatePickerModel model(DatePickerModel::Mode::Time);
        model.setCurrentTime(QStringLiteral("08:00"));
        auto *wheel = new DatePickerWheel(model);
        QString reminder = QStringLiteral("08:00");
        auto *sheet = new PickerSheet(wheel);
        // The done handler reads the model through the wheel, so reminder changes only on done. No
        // cancel handler is given.
        sheet->setHandlers([&reminder, wheel] { reminder = wheel->model().text(QStringLiteral("HH:mm")); });
        sheet->showFrom(&window);
        ASSERT_EQ(PickerSheet::visibleSheets(), QList<PickerSheet *>{sheet});
        // The sheet's input view sits flush with the window's bottom.
        EXPECT_EQ(sheet->inputView()->geometry().bottom(), window.rect().bottom());
        // The hour and the minute chosen on their wheels, as a user turns them.
        pick(wheel->wheels(), wheel->columnOf(DatePickerColumns::Unit::Hour), 9);
        pick(wheel->wheels(), wheel->columnOf(DatePickerColumns::Unit::Minute), 30);
        if (confirm)
            QTest::mouseClick(sheet->inputView()->doneButton(), Qt::LeftButton);
        else
            QTest::mouseClick(sheet->inputView()->cancelButton(), Qt::LeftButton);
        EventLoopWaits::flushDeletes();
        EXPECT_TRUE(PickerSheet::visibleSheets().isEmpty());
        // The hour and minute wheels are unlimited here, so rows 9 and 30 are 09:30. Cancel leaves
        // the first 08:00.
        EXPECT_EQ(reminder, confirm ? QStringLiteral("09:30") : QStringLiteral("08:00"));
    }
}

// A picker that carries its own confirm button, like the report date picker.
class ConfirmingPicker : public QPushButton
{
public:
    ConfirmingPicker() : QPushButton(QStringLiteral("确定")) { }
    // The fixed 280x300 size hint is the size the centred sheet must open at.
    QSize sizeHint() const override { return {280, 300}; }
};

TEST(PickerSheetTest, ACentredPickerOpensAtItsSizeAndClosesByItsOwnConfirmOrAnOutsideTap)
{
    QWidget window;
    window.resize(375, 667);
    window.show();
    for (const bool confirm : {false, true}) {
        auto *picker = new ConfirmingPicker;
        QStringList ran;
        auto *sheet = new PickerSheet(picker);
        sheet->setHandlers([&ran] { ran << QStringLiteral("done"); }, [&ran] { ran << QStringLiteral("cancelled"); });
        // The picker's own click calls the sheet's confirm, which runs the done handler.
        QObject::connect(picker, &QPushButton::clicked, sheet, &PickerSheet::confirm);
        sheet->showCentredFrom(&window);
        // The swell settles at the picker's size, however late a loaded machine runs its last frame.
        const QRect settled(QPoint(48, 184), QSize(280, 300));
        // qWaitFor polls for up to 3 s until the animated geometry reaches its end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->inputView()->geometry() == settled; }, 3000))
            << "settled at " << sheet->inputView()->geometry().x() << "," << sheet->inputView()->geometry().y();
        EXPECT_FALSE(sheet->inputView()->doneButton()->isVisible()) << "the picker carries its own confirm";
        // A tap at 5,5 on the sheet, outside the picker, cancels.
        if (confirm)
            QTest::mouseClick(picker, Qt::LeftButton);
        else
            QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(5, 5));
        EventLoopWaits::flushDeletes();
        EXPECT_TRUE(PickerSheet::visibleSheets().isEmpty());
        // Exactly one handler runs, matching how the sheet was closed.
        EXPECT_EQ(ran, QStringList{confirm ? QStringLiteral("done") : QStringLiteral("cancelled")});
    }
}

namespace {

// A form screen with a picker field, in a stack over a first screen; the
// button at its top sits under the dim while the picker is up.
struct PickerFormStack
{
    PickerFormStack()
    {
        // The field sits low, while the button sits at the top, under the dim that covers
        // everything above the input view.
        form->resize(375, 600);
        field = new QLineEdit(form);
        field->setText(QStringLiteral("未婚"));
        field->setGeometry(10, 200, 200, 30);
        button = new QPushButton(QStringLiteral("体检时间"), form);
        button->setGeometry(10, 20, 200, 40);
        wheel = new WheelPicker(1);
        wheel->setRows(0, {QStringLiteral("未婚"), QStringLiteral("已婚")});
        input = new PickerInputView(wheel, QStringLiteral("完成"), form);
        input->attachTo(field);
        // ran records the handlers in the order they fire.
        QObject::connect(input, &PickerInputView::cancelled, [this] { ran << QStringLiteral("cancelled"); });
        QObject::connect(input, &PickerInputView::done, [this] { ran << QStringLiteral("done"); });
        // Pushed over the root controller without animation, so the form shows at once.
        nav.pushViewController(form, false);
        nav.resize(375, 667);
        nav.show();
    }

    // Clicks the top-level window at the widget's centre, so the event reaches whatever lies at
    // that point, the dim included, as a real tap would.
    static void tapInWindow(QWidget *widget)
    {
        QWidget *top = widget->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
    }

    NavigationController nav{new ViewController};
    // A QPointer because popping or deleting the form deletes it, and the tests then check it for
    // null. The field is a child of the form and is watched the same way.
    QPointer<ViewController> form = new ViewController;
    QPointer<QLineEdit> field;
    // These raw pointers are children of the form and are valid only while it lives.
    QPushButton *button = nullptr;
    WheelPicker *wheel = nullptr;
    PickerInputView *input = nullptr;
    QStringList ran;
};

} // namespace

// A field's picker belongs to its screen: when another screen covers that
// screen, or it leaves, the picker closes as "取消" does and never stays over
// what the user sees next.
TEST(PickerInputViewTest, ClosesAsCancelledWhenItsScreenIsCoveredOrLeaves)
{
    struct Case
    {
        const char *name;
        // What the button does while the picker is up.
        std::function<void(PickerFormStack &)> onButton;
        std::function<void(PickerFormStack &)> back; // back to the form, where it is still there
    };
    const Case cases[] = {
        {"another screen pushed over it", [](PickerFormStack &s) { s.nav.pushViewController(new ViewController); },
         [](PickerFormStack &s) { s.nav.popViewControllerAnimated(false); }},
        {"another screen presented over it",
         [](PickerFormStack &s) { s.form->presentViewController(new ViewController); },
         [](PickerFormStack &s) { s.form->dismissViewControllerAnimated(false); }},
        {"it leaves its stack", [](PickerFormStack &s) { s.nav.popViewControllerAnimated(true); }, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PickerFormStack s;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.nav));
        // Each case connects its own action. The picker is still open when the action runs, since
        // the tap reaches the button through the dim.
        QObject::connect(s.button, &QPushButton::clicked, [&] { c.onButton(s); });
        PickerFormStack::tapInWindow(s.field);
        ASSERT_TRUE(s.input->isVisible());
        // Row 1 is chosen before leaving, so closing as cancelled can be seen to keep the field
        // text.
        s.wheel->selectRow(0, 1);

        // The tap reaches the button through the dim above the picker.
        PickerFormStack::tapInWindow(s.button);
        EXPECT_FALSE(s.input->isVisible());
        ASSERT_NE(s.input->dimmedCover(), nullptr);
        EXPECT_FALSE(s.input->dimmedCover()->isVisible());
        // Only cancel ran, once, and done never did.
        EXPECT_EQ(s.ran, QStringList{QStringLiteral("cancelled")});
        // The field goes with the form when the pop deletes it, so its text is checked only while
        // it exists.
        if (s.field) {
            EXPECT_EQ(s.field->text(), QStringLiteral("未婚"));
        }

        // With no way back, the form is expected to be deleted once pending deletions run.
        if (c.back) {
            c.back(s);
            EventLoopWaits::flushDeletes();
            EXPECT_TRUE(s.form->isAppeared());
        } else {
            EventLoopWaits::flushDeletes();
            EXPECT_TRUE(s.form.isNull());
        }
        EXPECT_FALSE(s.input && s.input->isVisible()) << "it does not come back by itself";
        // Returning to the form runs no handler again.
        EXPECT_EQ(s.ran, QStringList{QStringLiteral("cancelled")});
    }
}

// A sheet shown from a screen goes with it too: as "取消" when the screen is
// covered, and without calling anything of it when the screen is deleted.
TEST(PickerSheetTest, ClosesWithTheScreenItWasShownFrom)
{
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "deleted" : "covered");
        PickerFormStack s;
        // A bare one-column wheel is enough, since only how the sheet closes matters here.
        auto *sheet = new PickerSheet(new WheelPicker(1));
        QStringList ran;
        sheet->setHandlers([&ran] { ran << QStringLiteral("done"); }, [&ran] { ran << QStringLiteral("cancelled"); });
        // Shown from the field, so the sheet is tied to the form screen that holds it.
        sheet->showFrom(s.field);
        ASSERT_EQ(PickerSheet::visibleSheets(), QList<PickerSheet *>{sheet});

        // Deleting the form removes the screen outright, while pushing a new controller covers it.
        if (deleted)
            delete s.form;
        else
            s.nav.pushViewController(new ViewController, false);
        EventLoopWaits::flushDeletes();
        EXPECT_TRUE(PickerSheet::visibleSheets().isEmpty());
        // Deletion closes the sheet without running either handler, while covering the screen runs
        // cancel.
        EXPECT_EQ(ran, deleted ? QStringList() : QStringList{QStringLiteral("cancelled")});
    }
}
