#pragma once

#include <QString>

// One medication reminder of the signed-in person: what the service prescribed
// plus the switch and the reminder times the person may change on the device.
// A text field that was never given is a null QString; the hospital name and
// the three reminder times read as empty text instead.
class MedicationReminderModel
{
public:
    QString medicationId() const { return m_medicationId; }
    void setMedicationId(const QString &value) { m_medicationId = value; }
    QString medicationName() const { return m_medicationName; }
    void setMedicationName(const QString &value) { m_medicationName = value; }
    QString medicationHospitalName() const;
    void setMedicationHospitalName(const QString &value) { m_medicationHospitalName = value; }
    QString medicationOfficeName() const { return m_medicationOfficeName; }
    void setMedicationOfficeName(const QString &value) { m_medicationOfficeName = value; }
    QString medicationStyleUsed() const { return m_medicationStyleUsed; }
    void setMedicationStyleUsed(const QString &value) { m_medicationStyleUsed = value; }
    // Doses per day: 0.5 is one dose every second day.
    double medicationUsageFrequency() const { return m_medicationUsageFrequency; }
    void setMedicationUsageFrequency(double value) { m_medicationUsageFrequency = value; }
    QString medicationAmountUsed() const { return m_medicationAmountUsed; }
    void setMedicationAmountUsed(const QString &value) { m_medicationAmountUsed = value; }
    // Length of the course in days.
    int medicationUseDuration() const { return m_medicationUseDuration; }
    void setMedicationUseDuration(int value) { m_medicationUseDuration = value; }
    // "yyyy/MM/dd"
    QString medicationUseStartDate() const { return m_medicationUseStartDate; }
    void setMedicationUseStartDate(const QString &value) { m_medicationUseStartDate = value; }
    QString medicationRemark() const { return m_medicationRemark; }
    void setMedicationRemark(const QString &value) { m_medicationRemark = value; }
    bool isOpenReminder() const { return m_isOpenReminder; }
    void setIsOpenReminder(bool value) { m_isOpenReminder = value; }
    // "HH:mm"
    QString reminderTimeFirst() const;
    void setReminderTimeFirst(const QString &value) { m_reminderTimeFirst = value; }
    QString reminderTimeSecond() const;
    void setReminderTimeSecond(const QString &value) { m_reminderTimeSecond = value; }
    QString reminderTimeThird() const;
    void setReminderTimeThird(const QString &value) { m_reminderTimeThird = value; }

    bool operator==(const MedicationReminderModel &other) const = default;

private:
    QString m_medicationId;
    QString m_medicationName;
    QString m_medicationHospitalName;
    QString m_medicationOfficeName;
    QString m_medicationStyleUsed;
    double m_medicationUsageFrequency = 0.0;
    QString m_medicationAmountUsed;
    int m_medicationUseDuration = 0;
    QString m_medicationUseStartDate;
    QString m_medicationRemark;
    bool m_isOpenReminder = false;
    QString m_reminderTimeFirst;
    QString m_reminderTimeSecond;
    QString m_reminderTimeThird;
};
