/*
 * Shared helpers for the booking screens' tests: storing a chosen department, opening a screen
 * over a home screen, tapping and reading labels, reading a screen's properties, and building a
 * departments answer and a fixed booking schedule. AreaDoctorListAnswers pins the device position
 * through an environment variable for its lifetime. It also queues empty answers for the requests
 * the area doctor list makes. Its destructor puts the variable back as it was.
 */
#include "RegistrationScreenTest.h"

#include "accounts/models/AccountsModels.h"
#include "core/UserDefaultsUtils.h"
#include "platform/location/FixedLocationSource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "registration/models/RegistrationModels.h"

#include <QLabel>
#include <QListView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

namespace RegistrationTest {

void chooseDepartment(const QString &deptId, const QString &deptName)
{
    // Both keys go in one dictionary write, so the id and the name are stored together.
    UserDefaultsUtils::saveWithDic(
        QJsonObject{{QStringLiteral("selectDeptId"), deptId}, {QStringLiteral("selectDeptName"), deptName}});
}

NavigationController *openOverHome(ScreenHarness &h, ViewController *screen)
{
    // The answers of the records, check-in and queue lists, the schedules and the doctors decode to their models.
    RegistrationModels::registerAll();
    // The user information's cards are read into their model.
    AccountsModels::registerAll();
    // Signing in is the accounts' screen; here only that it opens counts.
    ScreenHarness::registerFakeScreen(QStringLiteral("NewLoginViewController"));
    auto *home = new ViewController;
    home->setObjectName(QStringLiteral("home"));
    NavigationController *stack = h.showInStack(home);
    // Pushed without animation, so the screen is on top when this returns.
    stack->pushViewController(screen, false);
    return stack;
}

void tapAt(TableView *table, const QPoint &point)
{
    // Clicks the list's viewport, so point is in viewport coordinates, not the table's.
    QTest::mouseClick(table->listView()->viewport(), Qt::LeftButton, {}, point);
}

QString shownText(const QLabel *label)
{
    // Plain-text labels are returned as they are; any other format is parsed as HTML, so markup
    // and entities read as the user sees them.
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument shown;
    shown.setHtml(label->text());
    return shown.toPlainText();
}

// position counts characters of the shown plain text, not of the markup.
QColor shownColor(const QLabel *label, int position)
{
    QTextDocument shown;
    shown.setHtml(label->text());
    const QTextBlock block = shown.findBlock(position);
    // Walks the fragments of the block holding position and takes the colour of the one that spans
    // it. An invalid QColor means no fragment does, for example past the end of the text.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length())
            return fragment.charFormat().foreground().color();
    }
    return QColor();
}

QVariantMap propertiesOf(QObject *screen, const QStringList &names)
{
    QVariantMap out;
    for (const QString &name : names) {
        const QVariant value = screen->property(name.toUtf8().constData());
        // Names the screen has no property for are left out, not stored as invalid values.
        if (value.isValid())
            out.insert(name, value);
    }
    return out;
}

QJsonObject departmentsAnswer()
{
    auto dept = [](const char *id, const char *name) {
        return QJsonObject{{QStringLiteral("deptId"), QString::fromUtf8(id)},
                           {QStringLiteral("deptName"), QString::fromUtf8(name)}};
    };
    // Three groups holding five departments; two of the names mix Latin letters in different case.
    return QJsonObject{
        {QStringLiteral("dataList"),
         QJsonArray{
             QJsonObject{{QStringLiteral("deptName"), QStringLiteral("内科")},
                         {QStringLiteral("deptlist"), QJsonArray{dept("11", "心血管内科"), dept("12", "呼吸内科")}}},
             QJsonObject{{QStringLiteral("deptName"), QStringLiteral("外科")},
                         {QStringLiteral("deptlist"), QJsonArray{dept("21", "普通外科"), dept("22", "ENT Night")}}},
             QJsonObject{{QStringLiteral("deptName"), QStringLiteral("五官科")},
                         {QStringLiteral("deptlist"), QJsonArray{dept("31", "耳鼻喉 ent 门诊")}}}}}};
}

AreaDoctorListAnswers::AreaDoctorListAnswers(ScreenHarness &h)
{
    const char *name = FixedLocationSource::environmentVariable();
    // Whether the variable was set, and to what, is kept so the destructor can restore it exactly.
    m_hadPosition = qEnvironmentVariableIsSet(name);
    m_savedPosition = qgetenv(name);
    qputenv(name, "30.25,120.5");
    // Each listed funcode gets its own empty answer, so "100130", listed twice, has two answers
    // queued.
    for (const QString &funcode : funcodes())
        h.http.answerData(funcode, QJsonObject{});
}

AreaDoctorListAnswers::~AreaDoctorListAnswers()
{
    const char *name = FixedLocationSource::environmentVariable();
    if (m_hadPosition)
        qputenv(name, m_savedPosition);
    else
        qunsetenv(name);
}

QStringList AreaDoctorListAnswers::funcodes()
{
    return {QStringLiteral("100130"), QStringLiteral("100130"), QStringLiteral("100511"), QStringLiteral("300107")};
}

SingleSch bookingSchedule(const QString &schDate, const QString &ampm)
{
    SingleSch sch;
    sch.schId = QStringLiteral("P1");
    sch.schDate = schDate;
    sch.ampm = ampm;
    sch.categor = ampm;
    sch.deptId = QStringLiteral("10011");
    sch.deptName = QStringLiteral("心血管内科");
    sch.docId = QStringLiteral("D1");
    sch.docName = QStringLiteral("王建国");
    sch.regFee = QStringLiteral("5");
    sch.fee = QStringLiteral("0.5");
    return sch;
}

} // namespace RegistrationTest
