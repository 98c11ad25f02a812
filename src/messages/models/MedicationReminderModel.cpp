#include "messages/models/MedicationReminderModel.h"

namespace {
QString orEmpty(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}
}

QString MedicationReminderModel::medicationHospitalName() const
{
    return orEmpty(m_medicationHospitalName);
}

QString MedicationReminderModel::reminderTimeFirst() const
{
    return orEmpty(m_reminderTimeFirst);
}

QString MedicationReminderModel::reminderTimeSecond() const
{
    return orEmpty(m_reminderTimeSecond);
}

QString MedicationReminderModel::reminderTimeThird() const
{
    return orEmpty(m_reminderTimeThird);
}
