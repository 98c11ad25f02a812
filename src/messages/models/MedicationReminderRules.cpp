#include "messages/models/MedicationReminderRules.h"

#include <QTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

const QString kDay = QStringLiteral("yyyy/MM/dd");
const QString kTime = QStringLiteral("HH:mm");

bool readable(double frequency)
{
    return std::isfinite(frequency) && frequency > 0.0;
}

QString shiftedTime(const QString &time, int minutes)
{
    const QTime t = QTime::fromString(time, kTime);
    if (!t.isValid())
        return QString();
    return t.addSecs(minutes * 60).toString(kTime);
}

} // namespace

MedicationReminderModel MedicationReminderRules::fromReminderEntry(const DrugReminder &entry,
                                                                   const QString &selectedHospitalName)
{
    MedicationReminderModel model;
    model.setMedicationId(entry.drugReminderId);
    model.setMedicationName(entry.drugName);
    model.setMedicationHospitalName(entry.hosName.value_or(selectedHospitalName));
    model.setMedicationOfficeName(entry.deptName);
    model.setMedicationStyleUsed(entry.usage);
    model.setMedicationUsageFrequency(frequencyOf(entry.frequency));
    model.setMedicationAmountUsed(entry.dosage);
    model.setMedicationUseStartDate(entry.startDate);
    model.setMedicationUseDuration(courseDays(entry.startDate, entry.endDate));
    model.setMedicationRemark(entry.memo);
    model.setReminderTimeFirst(entry.drugTimeList.value(0));
    model.setReminderTimeSecond(entry.drugTimeList.value(1));
    model.setReminderTimeThird(entry.drugTimeList.value(2));
    return model;
}

double MedicationReminderRules::frequencyOf(const QString &value)
{
    const QStringList parts = value.split(u'/');
    bool ok = false;
    const float doses = parts.value(0).trimmed().toFloat(&ok);
    if (!ok)
        return 0.0;
    if (parts.size() == 1)
        return doses;
    bool daysOk = false;
    const float days = parts.value(1).trimmed().toFloat(&daysOk);
    if (parts.size() != 2 || !daysOk || days <= 0.0f)
        return 0.0;
    return double(doses / days);
}

int MedicationReminderRules::courseDays(const QString &startDate, const QString &endDate)
{
    const QDate start = QDate::fromString(startDate, kDay);
    const QDate end = QDate::fromString(endDate, kDay);
    if (!start.isValid() || !end.isValid())
        return 0;
    return int(start.daysTo(end) + 1);
}

QDate MedicationReminderRules::lastDay(const MedicationReminderModel &model)
{
    const QDate start = QDate::fromString(model.medicationUseStartDate(), kDay);
    return start.isValid() ? start.addDays(model.medicationUseDuration() - 1) : QDate();
}

bool MedicationReminderRules::isCurrent(const MedicationReminderModel &model, const QDate &today)
{
    const QDate last = lastDay(model);
    return last.isValid() && last >= today;
}

QList<MedicationReminderModel> MedicationReminderRules::sorted(const QList<MedicationReminderModel> &models,
                                                               const QDate &today)
{
    QList<MedicationReminderModel> head;
    QList<MedicationReminderModel> tail;
    for (const MedicationReminderModel &model : models) {
        if (!isCurrent(model, today))
            continue;
        (hasReminderTimes(model.medicationUsageFrequency()) ? head : tail).append(model);
    }
    std::stable_sort(head.begin(), head.end(), [](const auto &a, const auto &b) {
        if (a.isOpenReminder() != b.isOpenReminder())
            return a.isOpenReminder();
        return minutesOfDay(a.reminderTimeFirst()) < minutesOfDay(b.reminderTimeFirst());
    });
    return head + tail;
}

bool MedicationReminderRules::hasReminderTimes(double frequency)
{
    return !(std::trunc(frequency) > 3.0);
}

QString MedicationReminderRules::listFrequencyText(double frequency)
{
    if (!readable(frequency))
        return QStringLiteral("0次/日");
    if (std::trunc(frequency) != frequency)
        return QString::asprintf("%.1f", frequency) + QStringLiteral("次/日");
    return QString::asprintf("%.0f", frequency) + QStringLiteral("次/日");
}

QString MedicationReminderRules::detailFrequencyText(double frequency)
{
    if (!readable(frequency))
        return QStringLiteral("0次/日");
    if (frequency < 1.0)
        return QString::asprintf("%.0f", 1.0 / frequency) + QStringLiteral("日一次");
    return QString::number(frequency) + QStringLiteral("次/日");
}

bool MedicationReminderRules::isStillDueToday(const QString &time, const QDateTime &now)
{
    const int minutes = minutesOfDay(time);
    const QTime clock = now.toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai"))).time();
    return minutes >= 0 && minutes > clock.hour() * 60 + clock.minute();
}

int MedicationReminderRules::minutesOfDay(const QString &time)
{
    const QTime t = QTime::fromString(time, kTime);
    return t.isValid() ? t.hour() * 60 + t.minute() : -1;
}

QString MedicationReminderRules::reminderTime(const MedicationReminderModel &model, int index)
{
    switch (index) {
    case 0:
        return model.reminderTimeFirst();
    case 1:
        return model.reminderTimeSecond();
    case 2:
        return model.reminderTimeThird();
    default:
        return QString();
    }
}

MedicationReminderRules::TimeBounds MedicationReminderRules::timeBounds(const MedicationReminderModel &model, int index)
{
    TimeBounds bounds;
    bounds.earliest = index == 0 ? QStringLiteral("00:00") : shiftedTime(reminderTime(model, index - 1), 1);
    bounds.latest = index == 2 ? QStringLiteral("23:59") : shiftedTime(reminderTime(model, index + 1), -1);
    return bounds;
}

QDate MedicationReminderRules::today(const QDateTime &now)
{
    return now.toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai"))).date();
}
