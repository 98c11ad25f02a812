#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// One full inspection report as the platform describes it; every field is required.
class CheckReportEntity
{
    Q_GADGET
    Q_CLASSINFO("content", "description,diagnosis,suggest") // the report's findings, at any length
    Q_PROPERTY(QString repId MEMBER repId)
    Q_PROPERTY(QString repName MEMBER repName)
    Q_PROPERTY(QString repTime READ repTime WRITE setRepTime)
    Q_PROPERTY(QString regTime MEMBER regTime)
    Q_PROPERTY(QString deptName MEMBER deptName)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString diagnosis MEMBER diagnosis)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString part MEMBER part)
    Q_PROPERTY(QString sendTime MEMBER sendTime)
    Q_PROPERTY(QString suggest MEMBER suggest)
    Q_PROPERTY(QString hosPlatName MEMBER hosPlatName)
    Q_PROPERTY(QString actNumber MEMBER actNumber)
public:
    // Nothing when a required key is missing.
    static std::optional<CheckReportEntity> getEntity(const QJsonObject &dictionary);

    // The stored text cut to its first ten characters (the day).
    QString repTime() const { return m_repTime.size() > 10 ? m_repTime.left(10) : m_repTime; }
    void setRepTime(const QString &value) { m_repTime = value; }

    QString repId;
    QString repName;
    QString regTime;
    QString deptName;
    QString description;
    QString diagnosis;
    QString docName;
    QString part;
    QString sendTime;
    QString suggest;
    QString hosPlatName;
    QString actNumber;

private:
    QString m_repTime;
};
