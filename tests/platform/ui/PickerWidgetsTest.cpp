#include "platform/ui/ActionSheetStringPicker.h"
#include "platform/ui/DatePickerWheel.h"
#include "platform/ui/PickerInputView.h"
#include "platform/ui/WheelPicker.h"
#include "platform/ui/DependentWheel.h"
#include "platform/ui/PickerSheet.h"
#include "platform/ui/YearMonthDayWheel.h"
#include "support/EventLoopWaits.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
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
    QString toSend = QStringLiteral("1");
    QObject::connect(input, &PickerInputView::done, [&] {
        field->setText(wheel->rows(0).at(wheel->selectedRow(0)));
        toSend = QString::number(wheel->selectedRow(0) + 1);
    });
    window.show();

    for (const bool confirm : {false, true}) {
        field->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(input->isVisible());
        EXPECT_EQ(input->geometry().bottom(), window.rect().bottom());
        QTest::mouseClick(wheel->columnView(0)->viewport(), Qt::LeftButton, {},
                          wheel->columnView(0)->visualItemRect(wheel->columnView(0)->item(1)).center());
        EXPECT_EQ(wheel->selectedRow(0), 1);
        QTest::mouseClick(confirm ? input->doneButton() : input->cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(input->isVisible());
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(field->text(), confirm ? QStringLiteral("已婚") : QStringLiteral("未婚"));
        EXPECT_EQ(toSend, confirm ? QStringLiteral("2") : QStringLiteral("1"));
    }
    EXPECT_TRUE(field->isReadOnly());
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
        ActionSheetStringPicker *picker = ActionSheetStringPicker::show(
            QStringLiteral("搜索半径"), rows, 1, &window, [&](int row, const QString &text) { chosen.append({row, text}); },
            [&] { ++cancels; });
        ASSERT_EQ(ActionSheetStringPicker::visiblePickers(), QList<ActionSheetStringPicker *>{picker});
        EXPECT_EQ(picker->title(), QStringLiteral("搜索半径"));
        EXPECT_EQ(picker->wheel()->selectedRow(0), 1);
        QListWidget *column = picker->wheel()->columnView(0);
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(column->item(2)).center());
        if (confirm)
            QTest::mouseClick(picker->inputView()->doneButton(), Qt::LeftButton);
        else
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(10, 10));   // the dimmed screen
        EventLoopWaits::flushDeletes();
        EXPECT_TRUE(ActionSheetStringPicker::visiblePickers().isEmpty());
        if (confirm)
            EXPECT_EQ(chosen, (QList<QPair<int, QString>>{{2, QStringLiteral("5公里")}}));
        else
            EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(cancels, confirm ? 0 : 1);
    }
}

TEST(DatePickerWheelTest, EditorOffersNothingOutsideTheLimits)
{
    DatePickerModel model(DatePickerModel::Mode::Date);
    const QTimeZone zone = model.timeZone();
    model.setMinimum(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    model.setMaximum(QDateTime(QDate(2026, 3, 15), QTime(23, 0), zone));
    model.setDate(QDateTime(QDate(2026, 3, 1), QTime(9, 0), zone));
    DatePickerWheel wheel(model);
    EXPECT_EQ(wheel.editor()->text(), QStringLiteral("2026年03月01日"));
    EXPECT_EQ(wheel.editor()->maximumDate(), QDate(2026, 3, 15));
    EXPECT_EQ(wheel.editor()->minimumDate(), QDate(1970, 1, 1));
    wheel.editor()->setDate(QDate(2026, 3, 20));   // beyond: held at the latest day
    EXPECT_EQ(wheel.date().toTimeZone(zone).date(), QDate(2026, 3, 15));
}

namespace {
void pick(WheelPicker *wheel, int column, int row)
{
    QListWidget *view = wheel->columnView(column);
    ASSERT_LT(row, view->count());
    view->scrollToItem(view->item(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
}
}

TEST(YearMonthDayWheelTest, WheelsFollowTheChoicesAndNeverShowThe31stOfFebruary)
{
    YearMonthDayWheel wheel(YearMonthDayPickerModel(QDate(2026, 3, 15)));
    wheel.resize(375, 216);
    wheel.show();
    EXPECT_EQ(wheel.rows(1).size(), 3);
    EXPECT_EQ(wheel.rows(2).size(), 15);
    pick(&wheel, 0, 2023 - 1970);
    EXPECT_EQ(wheel.rows(1).size(), 12);
    pick(&wheel, 1, 0);            // January
    pick(&wheel, 2, 30);           // the 31st
    pick(&wheel, 1, 1);            // then February
    EXPECT_EQ(wheel.rows(2).size(), 28);
    EXPECT_EQ(wheel.selectedRow(2), 27);
    EXPECT_EQ(wheel.model().selectedText(), QStringLiteral("2023年02月28日"));
    wheel.setTimeString(QStringLiteral("2024年02月29日"));
    EXPECT_EQ(wheel.rows(2).size(), 29);
    EXPECT_EQ(wheel.selectedRow(2), 28);
}

TEST(DependentWheelTest, SecondWheelFollowsTheFirst)
{
    DependentWheel wheel(DependentPickerModel({{QStringLiteral("药物"), {QStringLiteral("青霉素"), QStringLiteral("头孢")}},
                                               {QStringLiteral("食物"), {QStringLiteral("海鲜")}}}));
    wheel.resize(375, 216);
    wheel.show();
    EXPECT_EQ(wheel.rows(1), (QStringList{QStringLiteral("青霉素"), QStringLiteral("头孢")}));
    pick(&wheel, 0, 1);
    EXPECT_EQ(wheel.rows(1), QStringList{QStringLiteral("海鲜")});
    EXPECT_EQ(wheel.model().selectedEntry(), QStringLiteral("海鲜"));
}

TEST(PickerSheetTest, ATimePanelTakesTheTimeOnlyOnDone)
{
    QWidget window;
    window.resize(375, 667);
    window.show();
    for (const bool confirm : {false, true}) {
        DatePickerModel model(DatePickerModel::Mode::Time);
        model.setCurrentTime(QStringLiteral("08:00"));
        auto *wheel = new DatePickerWheel(model);
        QString reminder = QStringLiteral("08:00");
        auto *sheet = new PickerSheet(wheel);
        sheet->setHandlers([&reminder, wheel] { reminder = wheel->model().text(QStringLiteral("HH:mm")); });
        sheet->showFrom(&window);
        ASSERT_EQ(PickerSheet::visibleSheets(), QList<PickerSheet *>{sheet});
        EXPECT_EQ(sheet->inputView()->geometry().bottom(), window.rect().bottom());
        wheel->editor()->setTime(QTime(9, 30));
        if (confirm)
            QTest::mouseClick(sheet->inputView()->doneButton(), Qt::LeftButton);
        else
            QTest::mouseClick(sheet->inputView()->cancelButton(), Qt::LeftButton);
        EventLoopWaits::flushDeletes();
        EXPECT_TRUE(PickerSheet::visibleSheets().isEmpty());
        EXPECT_EQ(reminder, confirm ? QStringLiteral("09:30") : QStringLiteral("08:00"));
    }
}
