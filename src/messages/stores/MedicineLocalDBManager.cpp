/*
 * Keeps each signed-in person's medication reminders, and a history of fired reminders, in one
 * SQLite file, temp.db in the DB folder of the library directory, created from the medication
 * schema when absent. The singleton re-checks its folder on every shareManager call and keeps one
 * handle. Each operation takes the mutex, opens the handle and closes it again through CloseOnExit
 * however the operation ends. Queries and changes are limited to the person from Session::psnId,
 * except the isOpenReminder update that takes a person. History rows hold a comma-joined list of
 * medication ids and a time text; reading them back looks up each id in the reminder table.
 */
#include "messages/stores/MedicineLocalDBManager.h"

#include "core/Session.h"
#include "messages/stores/StoreSchema.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/foundation/Clock.h"
#include "platform/json/ServiceValue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

// Debug lines only when asked for through QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcMedicineStore, "pc.messages.medicinestore", QtInfoMsg)

namespace {

// Read anew on each operation, so a change of signed-in person takes effect on the next call.
QVariant reminderOwner()
{
    return Session::psnId();
}

// Reads every column by name, so it expects rows from SELECT * on tbMedicationReminder.
MedicationReminderModel modelFromRow(const SqliteResultSet &rs)
{
    MedicationReminderModel model;
    model.setMedicationId(rs.stringForColumn(QStringLiteral("medicationId")));
    model.setMedicationName(rs.stringForColumn(QStringLiteral("medicationName")));
    model.setMedicationHospitalName(rs.stringForColumn(QStringLiteral("medicationHospitalName")));
    model.setMedicationOfficeName(rs.stringForColumn(QStringLiteral("medicationOfficeName")));
    model.setMedicationStyleUsed(rs.stringForColumn(QStringLiteral("medicationStyleUsed")));
    model.setMedicationUsageFrequency(rs.doubleForColumn(QStringLiteral("medicationUsageFrequency")));
    model.setMedicationAmountUsed(rs.stringForColumn(QStringLiteral("medicationAmountUsed")));
    model.setMedicationUseDuration(rs.intForColumn(QStringLiteral("medicationUseDuration")));
    model.setMedicationUseStartDate(rs.stringForColumn(QStringLiteral("medicationUseStartDate")));
    model.setMedicationRemark(rs.stringForColumn(QStringLiteral("medicationRemark")));
    model.setIsOpenReminder(rs.boolForColumn(QStringLiteral("isOpenReminder")));
    model.setReminderTimeFirst(rs.stringForColumn(QStringLiteral("reminderTimeFirst")));
    model.setReminderTimeSecond(rs.stringForColumn(QStringLiteral("reminderTimeSecond")));
    model.setReminderTimeThird(rs.stringForColumn(QStringLiteral("reminderTimeThird")));
    return model;
}

QList<MedicationReminderModel> models(SqliteResultSet rs)
{
    QList<MedicationReminderModel> result;
    // Drains the result set it was given; an empty result gives an empty list.
    while (rs.next())
        result.append(modelFromRow(rs));
    return result;
}

// One reminder by id on an open database; the last matching row wins.
MedicationReminderModel lookUp(SqliteDatabase &db, const QString &medicationId)
{
    // With no matching row the default-constructed model is returned, so a missing id yields a
    // default model rather than an empty result.
    MedicationReminderModel model;
    SqliteResultSet rs =
        db.executeQuery(QStringLiteral("SELECT *FROM tbMedicationReminder WHERE medicationId=? and psnId=?"),
                        {medicationId, reminderOwner()});
    while (rs.next())
        model = modelFromRow(rs);
    return model;
}

// Closes the store when an operation ends, whichever way it ends.
struct CloseOnExit
{
    SqliteDatabase &db;
    // Built only after the open succeeds, so only an opened handle is closed.
    ~CloseOnExit() { db.close(); }
};

} // namespace

MedicineLocalDBManager::MedicineLocalDBManager() = default;
MedicineLocalDBManager::~MedicineLocalDBManager() = default;

MedicineLocalDBManager &MedicineLocalDBManager::shareManager()
{
    // prepare runs on every call; it returns at once when the folder is unchanged and re-points
    // the store when the library directory has moved.
    static MedicineLocalDBManager instance;
    instance.prepare(AppDirectories::library() + QStringLiteral("/DB"));
    return instance;
}

void MedicineLocalDBManager::prepare(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    // Same folder and a handle already made: keep using it.
    if (m_db && m_folder == folder)
        return;
    m_folder = folder;
    // Without a file the handle is a private empty database: queries find nothing, changes fail.
    m_db = std::make_unique<SqliteDatabase>(p_createDBWithReplace(false));
}

QString MedicineLocalDBManager::p_createDBWithReplace(bool replace)
{
    // The folder is made first so the schema file can be written into it.
    AppDirectories::makePath(m_folder);
    const QString target = m_folder + QStringLiteral("/temp.db");
    if (QFileInfo::exists(target)) {
        // Without replace, an existing file is used as it is; its schema is not checked.
        if (!replace)
            return target;
        if (!QFile::remove(target))
            qCDebug(lcMedicineStore) << "LocalDBManager: delete old db fail";
    }
    // A file that could not be removed is not overwritten: the result is an empty path, the same
    // as when creation fails.
    if (QFileInfo::exists(target) || !SqliteDatabase::createFromSchema(target, StoreSchema::medicationStore())) {
        qCDebug(lcMedicineStore) << "LocalDBManager: create new db fail";
        return QString();
    }
    qCDebug(lcMedicineStore) << "LocalDBManager: create new db success";
    return target;
}

QString MedicineLocalDBManager::databasePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_db ? m_db->path() : QString();
}

bool MedicineLocalDBManager::openDatabase()
{
    // Callers already hold m_mutex; false when there is no handle or when opening read-write
    // fails.
    return m_db && m_db->open(SqliteDatabase::OpenMode::ReadWrite);
}

bool MedicineLocalDBManager::insertMedicationReminderInfo(const QList<MedicationReminderModel> &reminders)
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return false;
    CloseOnExit closer{*m_db};
    // A failed begin still closes the handle through closer.
    if (!m_db->beginTransaction())
        return false;
    const QVariant person = reminderOwner();
    // The ids already stored for this person are read once, before the loop; models with those ids
    // are skipped, so re-sending the same list inserts nothing.
    QSet<QString> stored;
    SqliteResultSet rs =
        m_db->executeQuery(QStringLiteral("SELECT medicationId FROM tbMedicationReminder where psnId=?"), {person});
    while (rs.next())
        stored.insert(rs.stringForColumn(QStringLiteral("medicationId")));
    bool ok = true;
    for (const MedicationReminderModel &model : reminders) {
        if (stored.contains(model.medicationId()))
            continue;
        ok = m_db->executeUpdate(
            QStringLiteral(
                "INSERT INTO tbMedicationReminder (medicationId, medicationName, medicationHospitalName, "
                "medicationOfficeName, medicationUsageFrequency, medicationStyleUsed, medicationAmountUsed, "
                "medicationUseDuration, medicationUseStartDate, medicationRemark, reminderTimeFirst, "
                "reminderTimeSecond, reminderTimeThird, psnId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {model.medicationId(), model.medicationName(), model.medicationHospitalName(), model.medicationOfficeName(),
             model.medicationUsageFrequency(), model.medicationStyleUsed(), model.medicationAmountUsed(),
             model.medicationUseDuration(), model.medicationUseStartDate(), model.medicationRemark(),
             model.reminderTimeFirst(), model.reminderTimeSecond(), model.reminderTimeThird(), person});
        if (!ok)
            break; // the rows inserted before the failure stay
    }
    // Commit runs even after a failed insert; the result is true only when every attempted insert
    // and the commit succeeded.
    return m_db->commit() && ok;
}

QList<MedicationReminderModel> MedicineLocalDBManager::queryMedicationReminderInfoList()
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return {};
    CloseOnExit closer{*m_db};
    return models(
        m_db->executeQuery(QStringLiteral("SELECT *FROM tbMedicationReminder where psnId=?"), {reminderOwner()}));
}

bool MedicineLocalDBManager::updateMedicationReminderTime(const QString &medicationId, const QString &time, int index)
{
    static const char *const statements[] = {
        "UPDATE tbMedicationReminder SET reminderTimeFirst=? WHERE medicationId=? and psnId=?",
        "UPDATE tbMedicationReminder SET reminderTimeSecond=? WHERE medicationId=? and psnId=?",
        "UPDATE tbMedicationReminder SET reminderTimeThird=? WHERE medicationId=? and psnId=?",
    };
    // Index 0, 1 and 2 pick the first, second and third time columns; any other index is logged
    // and refused before the lock is taken.
    if (index < 0 || index > 2) {
        qCDebug(lcMedicineStore).noquote()
            << QStringLiteral("||%1|| >>>>>> 超出范围（0-2）").arg(QStringLiteral("MedicineLocalDBManager"));
        return false;
    }
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return false;
    CloseOnExit closer{*m_db};
    // The column comes from the fixed statement table; the time, the id and the person are bound
    // as values.
    return m_db->executeUpdate(QString::fromLatin1(statements[index]), {time, medicationId, reminderOwner()});
}

bool MedicineLocalDBManager::updateMedicationIsOpenReminder(bool isOpen, const QString &medicationId)
{
    // Uses the signed-in person; the other overload changes the row of whatever person it is
    // given.
    return updateMedicationIsOpenReminder(isOpen, medicationId, Session::psnId());
}

bool MedicineLocalDBManager::updateMedicationIsOpenReminder(bool isOpen, const QString &medicationId,
                                                            const QString &psnId)
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return false;
    CloseOnExit closer{*m_db};
    // isOpen is stored as 1 or 0.
    return m_db->executeUpdate(
        QStringLiteral("UPDATE tbMedicationReminder SET isOpenReminder=? WHERE medicationId=? and psnId=?"),
        {isOpen ? 1 : 0, medicationId, psnId});
}

QStringList MedicineLocalDBManager::queryMedicationReminderTimeList()
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return {};
    CloseOnExit closer{*m_db};
    QStringList times;
    // Column names come from this fixed list, never from input.
    for (const char *column : {"reminderTimeFirst", "reminderTimeSecond", "reminderTimeThird"}) {
        SqliteResultSet rs = m_db->executeQuery(
            QStringLiteral("SELECT DISTINCT %1 FROM tbMedicationReminder where psnId=?").arg(QLatin1String(column)),
            {reminderOwner()});
        while (rs.next()) {
            const QString time = rs.stringForColumnIndex(0);
            // Null values are skipped and each time is kept once, in first-seen order: every
            // distinct first time, then new second times, then new third times.
            if (!time.isNull() && !times.contains(time))
                times.append(time);
        }
    }
    return times;
}

QList<MedicationReminderModel> MedicineLocalDBManager::queryShouldReminderMedication(const QString &time)
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return {};
    CloseOnExit closer{*m_db};
    // A reminder matches when any of its three time columns equals the time.
    return models(m_db->executeQuery(QStringLiteral("SELECT *FROM tbMedicationReminder WHERE (reminderTimeFirst=? OR "
                                                    "reminderTimeSecond=? OR reminderTimeThird=?) and psnId=?"),
                                     {time, time, time, reminderOwner()}));
}

bool MedicineLocalDBManager::insertMedicationReminderHistory(const QJsonArray &ids)
{
    // The ids are turned into text and the timestamp taken before the lock, so only the insert
    // runs under it.
    QStringList texts;
    for (const QJsonValue &id : ids)
        texts.append(ServiceValue::text(id));
    const QString now =
        QDateTime::fromMSecsSinceEpoch(Clock::nowMSecs()).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return false;
    CloseOnExit closer{*m_db};
    // The ids are stored comma-joined; queryMedicationReminderHistory splits them on the same
    // comma.
    return m_db->executeUpdate(QStringLiteral("INSERT INTO tbMedicationReminderHistory (medicationIds, "
                                              "medicationReminderTime, psnId) VALUES (?, ?, ?)"),
                               {texts.join(u','), now, reminderOwner()});
}

std::optional<MedicationReminderModel> MedicineLocalDBManager::queryMedicationReminderInfo(const QString &medicationId)
{
    QMutexLocker lock(&m_mutex);
    // Absent only when the store cannot be opened; an unknown id gives a default model.
    if (!openDatabase())
        return std::nullopt;
    CloseOnExit closer{*m_db};
    return lookUp(*m_db, medicationId);
}

bool MedicineLocalDBManager::deleteMedicationReminderInfo()
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return false;
    CloseOnExit closer{*m_db};
    // Removes only this person's reminders; the history table is left as it is.
    return m_db->executeUpdate(QStringLiteral("DELETE FROM tbMedicationReminder where psnId=?"), {reminderOwner()});
}

QList<QList<MedicationReminderModel>> MedicineLocalDBManager::queryMedicationReminderHistory(int page, int pageSize)
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return {};
    CloseOnExit closer{*m_db};
    // All history rows of the page are read before any lookup runs on the same handle.
    QList<QStringList> rows;
    // Pages count from 0, newest first: page 2 with pageSize 10 gives OFFSET 20, so rows 21 to 30;
    // the offset is multiplied in 64 bits.
    SqliteResultSet rs =
        m_db->executeQuery(QStringLiteral("SELECT medicationIds FROM tbMedicationReminderHistory where "
                                          "psnId=? ORDER BY medicationReminderHistoryId DESC LIMIT ? OFFSET ?"),
                           {reminderOwner(), pageSize, qint64(page) * pageSize});
    while (rs.next())
        rows.append(rs.stringForColumn(QStringLiteral("medicationIds")).split(u','));
    QList<QList<MedicationReminderModel>> result;
    for (const QStringList &ids : std::as_const(rows)) {
        QList<MedicationReminderModel> reminders;
        for (const QString &id : ids)
            reminders.append(lookUp(*m_db, id));
        result.append(reminders);
    }
    return result;
}

QStringList MedicineLocalDBManager::queryMedicationReminderHistoryTime()
{
    QMutexLocker lock(&m_mutex);
    if (!openDatabase())
        return {};
    CloseOnExit closer{*m_db};
    QStringList times;
    // Every history time, with no paging, in the same newest-first order as
    // queryMedicationReminderHistory, so entry i here belongs to row i of page 0.
    SqliteResultSet rs =
        m_db->executeQuery(QStringLiteral("SELECT medicationReminderTime FROM tbMedicationReminderHistory "
                                          "where psnId=? ORDER BY medicationReminderHistoryId DESC"),
                           {reminderOwner()});
    while (rs.next())
        times.append(rs.stringForColumn(QStringLiteral("medicationReminderTime")));
    return times;
}
