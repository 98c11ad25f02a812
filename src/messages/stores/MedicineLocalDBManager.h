#pragma once

#include "messages/models/MedicationReminderModel.h"

#include <QJsonArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class SqliteDatabase;

// The medication store: the signed-in person's medication reminders and the
// history of fired reminder notifications, in Library/DB/"temp.db". Every
// statement touches only the rows of the person signed in at the call. The
// file is opened and closed around each operation; each write is one
// transaction. Operations never overlap. The signed-in person is read from
// the settings, which only the main thread may read: on another thread use a
// form that is told the person.
class MedicineLocalDBManager
{
public:
    // Creates the file from the schema when absent, on first use under the
    // current data root (a changed root, as in tests, is prepared anew).
    static MedicineLocalDBManager &shareManager();

    // Adds the reminders whose ids are not stored yet; stored ones keep their values.
    bool insertMedicationReminderInfo(const QList<MedicationReminderModel> &models);
    QList<MedicationReminderModel> queryMedicationReminderInfoList();
    // index 0, 1 or 2: the first, second or third daily time.
    bool updateMedicationReminderTime(const QString &medicationId, const QString &time, int index);
    bool updateMedicationIsOpenReminder(bool isOpen, const QString &medicationId);
    // The reminder of the person psnId, whoever is signed in when it runs.
    bool updateMedicationIsOpenReminder(bool isOpen, const QString &medicationId, const QString &psnId);
    // Distinct reminder times, first-time column first; the empty text counts.
    QStringList queryMedicationReminderTimeList();
    QList<MedicationReminderModel> queryShouldReminderMedication(const QString &time);
    // Ids (texts or numbers) joined with ","; the moment of recording in device time.
    bool insertMedicationReminderHistory(const QJsonArray &ids);

    // Nothing only when the store cannot be opened; an unmatched id gives an empty model.
    std::optional<MedicationReminderModel> queryMedicationReminderInfo(const QString &medicationId);
    bool deleteMedicationReminderInfo();
    // Newest history row first; each row's ids looked up as reminders.
    QList<QList<MedicationReminderModel>> queryMedicationReminderHistory(int page, int pageSize);
    QStringList queryMedicationReminderHistoryTime();

    QString databasePath() const;

private:
    MedicineLocalDBManager();
    ~MedicineLocalDBManager();
    void prepare(const QString &folder);
    // The prepared file, or nothing when it could not be made.
    QString p_createDBWithReplace(bool replace);
    bool openDatabase();

    mutable QMutex m_mutex;
    QString m_folder;
    std::unique_ptr<SqliteDatabase> m_db;
};
