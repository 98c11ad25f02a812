#include "common/DatesArrayModel.h"

#include "platform/foundation/Clock.h"

#include <QLocale>

DatesArrayModel::DatesArrayModel() : DatesArrayModel(QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()))
{ }

DatesArrayModel::DatesArrayModel(const QDateTime &now)
{
    const QLocale locale;
    m_dateArray.append(QStringLiteral("不限"));
    for (int i = 0; i <= 7; ++i) {
        // Calendar days, not 24-hour steps: a day of 25 hours (end of
        // summer time) would otherwise show one date twice.
        const QDateTime day = now.addDays(i);
        // The name is a quoted literal of the pattern.
        const QString name = QLatin1Char('\'') + weekdayName(day.date().dayOfWeek()) + QLatin1Char('\'');
        m_dateArray.append(locale.toString(day, QStringLiteral("yyyy年MM月dd日 周") + name));
        m_appointmentDateArray.append(locale.toString(day, QStringLiteral("周") + name + QStringLiteral("\nMM/dd")));
    }
    m_chooseMoreDatesArray = m_dateArray.mid(1);
}

QString DatesArrayModel::weekdayName(int dayOfWeek)
{
    static const QString names[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                    QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                    QStringLiteral("日")};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[dayOfWeek - 1] : QString();
}
