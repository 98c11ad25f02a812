#pragma once

#include "registration/models/SingleSch.h"
#include "support/ScreenHarness.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>

class NavigationController;
class QLabel;
class TableView;
class ViewController;

// What the booking screens' tests share: a chosen hospital and department,
// parameter rows, the screens opened behind a home screen, and what a list
// shows. Each case makes its own ScreenHarness.
namespace RegistrationTest {

// Stores the chosen hospital (and department) as the hospital choice leaves them.
void chooseHospital(const QString &hosId = QStringLiteral("1001"), const QString &hosName = QStringLiteral("甲医院"));
void chooseDepartment(const QString &deptId, const QString &deptName);
// The parameter table with the given rows for the chosen hospital "1001".
void setParameters(const QList<QPair<QString, QString>> &rows);

// Shows a home screen at the bottom of a stack and pushes screen over it.
NavigationController *openOverHome(ScreenHarness &h, ViewController *screen);

// The texts of a list's rows, in flat order, headers as "# name".
QStringList shownRows(TableView *table);
// Taps a row as the user does (at its centre, or at a point inside the row).
void tapRow(TableView *table, int section, int row);
void tapAt(TableView *table, const QPoint &point);

// A label's text as shown (rich text read as the user sees it), and the
// colour of the character at position.
QString shownText(const QLabel *label);
QColor shownColor(const QLabel *label, int position);

// The properties a stand-in screen was created with, by name.
QVariantMap propertiesOf(QObject *screen, const QStringList &names);

QJsonObject departmentsAnswer();

// A cardiology schedule of doctor "王建国" (fee 5 + 0.5) on schDate; the
// category follows the half day, as the booking screens' cases take it.
SingleSch bookingSchedule(const QString &schDate, const QString &ampm);

} // namespace RegistrationTest
