#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// An inspection report summary of the hospital platform; only the date may be missing.
class CheckReportSummaryEntity
{
    Q_GADGET
    Q_CLASSINFO("optional", "examDate")
    Q_PROPERTY(QString examDate READ examDate WRITE setExamDate)
    Q_PROPERTY(QString examName MEMBER examName)
    Q_PROPERTY(QString examNo MEMBER examNo)
    Q_PROPERTY(QString examPart MEMBER examPart)
    Q_PROPERTY(QString healthEvnId MEMBER healthEvnId)
    Q_PROPERTY(QString hosPlatCode MEMBER hosPlatCode)
    Q_PROPERTY(QString hosPlatName MEMBER hosPlatName)
    Q_PROPERTY(QString isCharged MEMBER isCharged)
    Q_PROPERTY(QString psnId MEMBER psnId)
public:
    static std::optional<CheckReportSummaryEntity> getEntity(const QJsonObject &dictionary);

    // yyyy/MM/dd from the first ten characters; "暂无" when absent or empty.
    QString examDate() const;
    void setExamDate(const QString &value) { m_examDate = value; }

    QString examName;
    QString examNo;
    QString examPart;
    QString healthEvnId;
    QString hosPlatCode;
    QString hosPlatName;
    QString isCharged;
    QString psnId;

private:
    QString m_examDate;
};
