#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// A lab report summary of the hospital platform; only the date may be missing.
class TestReportSummaryEntity
{
    Q_GADGET
    Q_CLASSINFO("optional", "labTestDate")
    Q_PROPERTY(QString labTestDate READ labTestDate WRITE setLabTestDate)
    Q_PROPERTY(QString labTestName MEMBER labTestName)
    Q_PROPERTY(QString labTestNo MEMBER labTestNo)
    Q_PROPERTY(QString healthEvnId MEMBER healthEvnId)
    Q_PROPERTY(QString hosPlatCode MEMBER hosPlatCode)
    Q_PROPERTY(QString hosPlatName MEMBER hosPlatName)
    Q_PROPERTY(QString isCharged MEMBER isCharged)
    Q_PROPERTY(QString psnId MEMBER psnId)
public:
    static std::optional<TestReportSummaryEntity> getEntity(const QJsonObject &dictionary);

    // yyyy/MM/dd from the first ten characters; "暂无" when absent or empty.
    QString labTestDate() const;
    void setLabTestDate(const QString &value) { m_labTestDate = value; }

    QString labTestName;
    QString labTestNo;
    QString healthEvnId;
    QString hosPlatCode;
    QString hosPlatName;
    QString isCharged;
    QString psnId;

private:
    QString m_labTestDate;
};
