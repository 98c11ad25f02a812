#pragma once

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <memory>

class SqliteDatabase;

// The message store: pushed messages and fired medication reminders of each
// signed-in person, in "MessageSql.sqlite" of Documents, one table per
// category. The file is opened and closed around each operation; a store that
// cannot be opened writes nothing, lists nothing and counts "0". Every write
// is one transaction. Operations may come from any thread; they never overlap.
class LocalDBManager
{
public:
    // Creates the file from the schema when absent, on first use under the
    // current data root (a changed root, as in tests, is prepared anew).
    static LocalDBManager &sharedManager();

    // A push message: {"messageType", "time", "data": {...}}.
    void insertRegistrationRemindWithDic(const QJsonObject &message);
    void insertFeedBackWithDic(const QJsonObject &message);
    // Keeps only the newest queue call, whoever it belongs to.
    void insertLineNumberWithDic(const QJsonObject &message);
    void insertVisitDocWithDic(const QJsonObject &message);
    // A fired reminder: {"message": alert text, "time": fire date in "%f" milliseconds}.
    void insertMedicationRemindWithDic(const QJsonObject &entry);

    // Mark every row of the signed-in person read.
    void updateFeedBack();
    void updateLineNumber();
    void updateMedicationRemind();
    void updateRegistrationRemind();
    void updateVisitDoc();
    // A registration record as JSON (orderId, hosName, deptName, docName,
    // appointmentDate "yyyyMMdd", appointmentTime): fills the rows of its order, marks them read.
    void updateRegistrationRemindWithDic(const QJsonObject &registration);
    void updateVisitDocWithDic(const QJsonObject &registration);

    // Rows of the signed-in person, newest first; each column as text, "" for no value.
    QList<QVariantMap> FeedBack();
    QList<QVariantMap> RegistrationRemind();
    QList<QVariantMap> VisitDoc();
    QList<QVariantMap> LineNumber();
    QList<QVariantMap> MedicationRemind();

    // Unread counts of the signed-in person as decimal text.
    QString getUnReadNumFromRegistrationRemind();
    QString getUnReadNumFromVisitDoc();
    QString getUnReadNumFromFeedBack();
    QString getUnReadNumFromLineNumber();
    QString getUnReadNumFromMedicationRemind();
    QString getUnReadNum();

    QString databasePath() const;

private:
    LocalDBManager();
    ~LocalDBManager();
    void prepare(const QString &path);
    bool run(const std::function<void(SqliteDatabase &)> &work);
    void markRead(const QString &sql);
    void updateRegistrationRows(const QString &sql, const QJsonObject &registration);
    QList<QVariantMap> rows(const QString &sql);
    // Unread rows of the signed-in person over the given tables.
    int unreadCount(std::initializer_list<const char *> tables);

    mutable QMutex m_mutex;
    std::unique_ptr<SqliteDatabase> m_db;
};
