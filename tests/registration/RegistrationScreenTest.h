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

// What the booking screens' tests share: a chosen department and the screens
// opened behind a home screen. Each case makes its own ScreenHarness.
namespace RegistrationTest {

void chooseDepartment(const QString &deptId, const QString &deptName);

// Shows a home screen at the bottom of a stack and pushes screen over it.
NavigationController *openOverHome(ScreenHarness &h, ViewController *screen);

void tapAt(TableView *table, const QPoint &point);

// A label's text as shown (rich text read as the user sees it), and the
// colour of the character at position.
QString shownText(const QLabel *label);
QColor shownColor(const QLabel *label, int position);

// The properties a stand-in screen was created with, by name.
QVariantMap propertiesOf(QObject *screen, const QStringList &names);

QJsonObject departmentsAnswer();

// For a test whose screen opens the area doctor list: while it lives the
// device stands at a fixed position, and the list's terms, hospitals and
// doctors are answered with nothing.
class AreaDoctorListAnswers
{
public:
    explicit AreaDoctorListAnswers(ScreenHarness &h);
    ~AreaDoctorListAnswers();
    AreaDoctorListAnswers(const AreaDoctorListAnswers &) = delete;
    AreaDoctorListAnswers &operator=(const AreaDoctorListAnswers &) = delete;

    // What the list sends on its way to its first page, sorted.
    static QStringList funcodes();

private:
    QByteArray m_savedPosition;
    bool m_hadPosition = false;
};

// A cardiology schedule of doctor "王建国" (fee 5 + 0.5) on schDate; the
// category follows the half day, as the booking screens' cases take it.
SingleSch bookingSchedule(const QString &schDate, const QString &ampm);

} // namespace RegistrationTest
