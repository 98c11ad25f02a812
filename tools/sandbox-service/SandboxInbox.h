#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <mutex>

// What people sent the hospital through the app: their feedback (101401),
// their answers to a survey (102802), and the unread count the app reports
// for the person's badge (101601), the last one of each person.
class SandboxInbox
{
public:
    static bool isReceived(const QString &funcode);
    // Notes what the fixtures accepted.
    void record(const QString &funcode, const QJsonObject &args, qint64 nowMSecs);
    // Everything received, as one value.
    QJsonObject state() const;

private:
    mutable std::mutex m_mutex;
    QJsonArray m_feedback;
    QJsonArray m_surveyAnswers;
    QHash<QString, QJsonObject> m_badges; // psnId -> the count reported last
};
