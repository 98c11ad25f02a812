/*
 * Keeps the message store, one SQLite file with a table per message kind, behind one process-wide
 * instance. Each insert reads a push payload, binds its values as they came and adds an unread row
 * for the signed-in person. The mark-read, list and count functions touch only that person's rows,
 * while the registration updates match rows by order id alone. Every access goes through run,
 * which takes the mutex, opens the file, does the work and closes it again. Calls from several
 * threads therefore take turns, and no handle stays open between them.
 */
#include "messages/stores/LocalDBManager.h"

#include "core/Session.h"
#include "messages/stores/StoreSchema.h"
#include "platform/db/SqliteDatabase.h"
#include "platform/foundation/AppDirectories.h"
#include "platform/json/IntegerValue.h"

#include <QDate>
#include <QJsonDocument>

namespace {

QVariant signedInPerson()
{
    return Session::psnId(); // null (NULL) when nobody is signed in
}

// A payload value bound as the payload gives it: absent binds no value,
// whole numbers stay whole, so a time of 13 digits is stored as those digits.
QVariant bindable(const QJsonValue &value)
{
    // For example, 1765000000000 as a JSON double binds as that integer and not as 1.765e12, while
    // 1.5 binds as a double. Null falls to the default branch like an absent value.
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        if (const std::optional<qint64> whole = IntegerValue::whole(value))
            return *whole;
        return value.toDouble();
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Object:
        // Objects and arrays are stored as compact JSON text.
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return QVariant();
    }
}

QJsonObject dataOf(const QJsonObject &message)
{
    // A payload without a data object gives an empty one, so every field read from it is absent
    // and binds no value.
    return message.value(QStringLiteral("data")).toObject();
}

// "yyyy/MM/dd HH:mm-..." from a record's "yyyyMMdd" date and its time text;
// a part that is missing or unreadable stays empty.
QString appointmentText(const QJsonObject &registration)
{
    // Example: "20250301" with "08:00-09:00" gives "2025/03/01 08:00-09:00". An unreadable date
    // leaves the result starting with the space.
    const QDate date =
        QDate::fromString(registration.value(QStringLiteral("appointmentDate")).toString(), QStringLiteral("yyyyMMdd"));
    const QString day = date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    return day + u' ' + registration.value(QStringLiteral("appointmentTime")).toString();
}

} // namespace

LocalDBManager::LocalDBManager() = default;
LocalDBManager::~LocalDBManager() = default;

LocalDBManager &LocalDBManager::sharedManager()
{
    // Built once on the first call; C++ guarantees that initialization of a function-local static
    // runs only once, even across threads.
    static LocalDBManager instance;
    // prepare runs on every call but returns at once while the path is unchanged.
    instance.prepare(AppDirectories::documents() + QStringLiteral("/MessageSql.sqlite"));
    return instance;
}

void LocalDBManager::prepare(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    if (m_db && m_db->path() == path)
        return;
    // A file that cannot be made is ignored here: every operation then finds no store.
    SqliteDatabase::createFromSchema(path, StoreSchema::messageStore());
    // The previous handle, if any, is freed when the unique_ptr is reassigned.
    m_db = std::make_unique<SqliteDatabase>(path);
}

QString LocalDBManager::databasePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_db ? m_db->path() : QString();
}

bool LocalDBManager::run(const std::function<void(SqliteDatabase &)> &work)
{
    QMutexLocker lock(&m_mutex);
    // Without create: a store that vanished is not replaced by an empty file.
    if (!m_db || !m_db->open(SqliteDatabase::OpenMode::ReadWrite))
        return false;
    // run returns true once the file opened, whatever the work did inside.
    work(*m_db);
    // Closed after every call, so the next call opens it again.
    m_db->close();
    return true;
}

void LocalDBManager::insertFeedBackWithDic(const QJsonObject &message)
{
    const QJsonObject data = dataOf(message);
    // The row is unread ("0") and belongs to whoever is signed in at call time. With nobody signed
    // in psnId is NULL, and "psnId=?" never matches NULL, so later queries do not see such rows.
    run([&](SqliteDatabase &db) {
        db.executeUpdate(
            QStringLiteral("INSERT INTO FeedBack (psnId,read, notificationBody,date,operateTime,userContent) "
                           "VALUES (?,?,?,?,?,?)"),
            {signedInPerson(), QStringLiteral("0"), bindable(data.value(QStringLiteral("content"))),
             bindable(message.value(QStringLiteral("time"))), bindable(data.value(QStringLiteral("operateTime"))),
             bindable(data.value(QStringLiteral("userContent")))});
    });
}

void LocalDBManager::insertRegistrationRemindWithDic(const QJsonObject &message)
{
    const QJsonObject data = dataOf(message);
    run([&](SqliteDatabase &db) {
        // notificationBody comes from data's message key, while FeedBack takes data's content.
        db.executeUpdate(QStringLiteral("INSERT INTO RegistrationRemind (psnId,read, orderId,date,notificationBody) "
                                        "VALUES (?,?,?,?,?)"),
                         {signedInPerson(), QStringLiteral("0"), bindable(data.value(QStringLiteral("orderId"))),
                          bindable(message.value(QStringLiteral("time"))),
                          bindable(data.value(QStringLiteral("message")))});
    });
}

void LocalDBManager::insertVisitDocWithDic(const QJsonObject &message)
{
    const QJsonObject data = dataOf(message);
    run([&](SqliteDatabase &db) {
        db.executeUpdate(
            QStringLiteral("INSERT INTO VisitDoc (psnId,read, orderId,date,notificationBody) VALUES (?,?,?,?,?)"),
            {signedInPerson(), QStringLiteral("0"), bindable(data.value(QStringLiteral("orderId"))),
             bindable(message.value(QStringLiteral("time"))), bindable(data.value(QStringLiteral("message")))});
    });
}

void LocalDBManager::insertLineNumberWithDic(const QJsonObject &message)
{
    const QJsonObject data = dataOf(message);
    const QJsonObject queue = data.value(QStringLiteral("queuingBean")).toObject();
    // Built in the column order of the INSERT below: the four common values, then the queuingBean
    // fields in the listed order.
    QVariantList values{signedInPerson(), QStringLiteral("0"), bindable(data.value(QStringLiteral("message"))),
                        bindable(message.value(QStringLiteral("time")))};
    for (const char *key :
         {"ampm", "ampmName", "beforeNum", "curNo", "deptName", "docName", "hosId", "hosName", "no", "visitDate"})
        values.append(bindable(queue.value(QLatin1String(key))));
    run([&](SqliteDatabase &db) {
        // Replace the previous queue call in one step: never none, never two.
        if (!db.beginTransaction())
            return;
        const bool ok =
            db.executeUpdate(QStringLiteral("DELETE FROM LineNumber"))
            && db.executeUpdate(QStringLiteral("INSERT INTO LineNumber (psnId,read, notificationBody,date,ampm,"
                                               "ampmName,beforeNum,curNo,deptName,docName,hosId,hosName,no,"
                                               "visitDate) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                                values);
        // Any failure also rolls back the delete.
        ok ? db.commit() : db.rollback();
    });
}

void LocalDBManager::insertMedicationRemindWithDic(const QJsonObject &entry)
{
    run([&](SqliteDatabase &db) {
        // message and time are read from the entry itself, not from a data object.
        db.executeUpdate(
            QStringLiteral("INSERT INTO MedicationRemind (psnId, read, notificationBody, date) VALUES (?,?,?,?)"),
            {signedInPerson(), QStringLiteral("0"), bindable(entry.value(QStringLiteral("message"))),
             bindable(entry.value(QStringLiteral("time")))});
    });
}

void LocalDBManager::markRead(const QString &sql)
{
    // Binds "1" then the person, matching the two placeholders of each mark-read statement below.
    run([&](SqliteDatabase &db) { db.executeUpdate(sql, {QStringLiteral("1"), signedInPerson()}); });
}

void LocalDBManager::updateFeedBack()
{
    markRead(QStringLiteral("update FeedBack set read=? where psnId=?"));
}

void LocalDBManager::updateLineNumber()
{
    markRead(QStringLiteral("update LineNumber set read=? where psnId=?"));
}

void LocalDBManager::updateMedicationRemind()
{
    markRead(QStringLiteral("update MedicationRemind set read=? where psnId=?"));
}

void LocalDBManager::updateRegistrationRemind()
{
    markRead(QStringLiteral("update RegistrationRemind set read=? where psnId=?"));
}

void LocalDBManager::updateVisitDoc()
{
    markRead(QStringLiteral("update VisitDoc set read=? where psnId=?"));
}

void LocalDBManager::updateRegistrationRows(const QString &sql, const QJsonObject &registration)
{
    // Built in placeholder order: hosName, deptName, docName, the appointment text, read "1",
    // orderId. Matching by orderId alone updates and marks read every person's rows with that
    // order; an absent orderId binds no value and matches none.
    const QVariantList values{bindable(registration.value(QStringLiteral("hosName"))),
                              bindable(registration.value(QStringLiteral("deptName"))),
                              bindable(registration.value(QStringLiteral("docName"))),
                              appointmentText(registration),
                              QStringLiteral("1"),
                              bindable(registration.value(QStringLiteral("orderId")))};
    run([&](SqliteDatabase &db) { db.executeUpdate(sql, values); });
}

void LocalDBManager::updateRegistrationRemindWithDic(const QJsonObject &registration)
{
    updateRegistrationRows(
        QStringLiteral("update RegistrationRemind set hosName=?,deptName=?,docName=?,appointmentTime=?,"
                       "read=? where orderId=?"),
        registration);
}

void LocalDBManager::updateVisitDocWithDic(const QJsonObject &registration)
{
    updateRegistrationRows(QStringLiteral("update VisitDoc set hosName=?,deptName=?,docName=?,appointmentTime=?,read=? "
                                          "where orderId=?"),
                           registration);
}

QList<QVariantMap> LocalDBManager::rows(const QString &sql)
{
    QList<QVariantMap> result;
    run([&](SqliteDatabase &db) {
        // If the file cannot be opened the list is empty, the same as a store without rows.
        SqliteResultSet rs = db.executeQuery(sql, {signedInPerson()});
        while (rs.next()) {
            QVariantMap row;
            for (int i = 0; i < rs.columnCount(); ++i) {
                const QString text = rs.stringForColumnIndex(i);
                // Every value is kept as text under its column name, and a null text becomes
                // empty, so StoredMessage sees "".
                row.insert(rs.columnName(i), text.isNull() ? QStringLiteral("") : text);
            }
            result.append(row);
        }
    });
    return result;
}

QList<QVariantMap> LocalDBManager::FeedBack()
{
    // SQLite orders texts before numbers in descending order, so rows whose date was stored as
    // text come before those stored as whole numbers.
    return rows(QStringLiteral("select * from FeedBack where psnId=? order by date desc"));
}

QList<QVariantMap> LocalDBManager::RegistrationRemind()
{
    return rows(QStringLiteral("select * from RegistrationRemind where psnId=? order by date desc "));
}

QList<QVariantMap> LocalDBManager::VisitDoc()
{
    return rows(QStringLiteral("select * from VisitDoc where psnId=? order by date desc "));
}

QList<QVariantMap> LocalDBManager::LineNumber()
{
    return rows(QStringLiteral("select * from LineNumber where psnId=? order by date desc"));
}

QList<QVariantMap> LocalDBManager::MedicationRemind()
{
    return rows(QStringLiteral("select * from MedicationRemind where psnId=? order by date desc"));
}

int LocalDBManager::unreadCount(std::initializer_list<const char *> tables)
{
    // One opening of the file for every table asked.
    int count = 0;
    run([&](SqliteDatabase &db) {
        for (const char *table : tables) {
            SqliteResultSet rs = db.executeQuery(
                QStringLiteral("select count(*) from %1 where read='0' and psnId=?").arg(QLatin1String(table)),
                {signedInPerson()});
            // count(*) returns one row, so each table adds its count once.
            if (rs.next())
                count += rs.intForColumnIndex(0);
        }
    });
    // If the file cannot be opened the count is 0, the same as no unread rows.
    return count;
}

QString LocalDBManager::getUnReadNumFromRegistrationRemind()
{
    return QString::number(unreadCount({"RegistrationRemind"}));
}

QString LocalDBManager::getUnReadNumFromVisitDoc()
{
    return QString::number(unreadCount({"VisitDoc"}));
}

QString LocalDBManager::getUnReadNumFromFeedBack()
{
    return QString::number(unreadCount({"FeedBack"}));
}

QString LocalDBManager::getUnReadNumFromLineNumber()
{
    return QString::number(unreadCount({"LineNumber"}));
}

QString LocalDBManager::getUnReadNumFromMedicationRemind()
{
    return QString::number(unreadCount({"MedicationRemind"}));
}

QString LocalDBManager::getUnReadNum()
{
    // The five tables are summed in one opening of the file.
    return QString::number(
        unreadCount({"RegistrationRemind", "VisitDoc", "LineNumber", "FeedBack", "MedicationRemind"}));
}
