#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

// One function tile of a home grid (300106).
class SingleHospitalFunc
{
    Q_GADGET
    Q_PROPERTY(QString functionCode MEMBER functionCode)
    Q_PROPERTY(QString functionName MEMBER functionName)
    Q_PROPERTY(QString functionTitle MEMBER functionTitle)
    Q_PROPERTY(QString functionType MEMBER functionType)
    Q_PROPERTY(QString iconType READ getIconType WRITE setIconType)
    Q_PROPERTY(QString iconCode MEMBER iconCode)
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString openFlag MEMBER openFlag)
    Q_CLASSINFO("optional",
                "functionCode,functionName,functionTitle,functionType,iconType,iconCode,iconUrl,url,orderNo")
public:
    QString functionCode;
    QString functionName;
    QString functionTitle;
    QString functionType;
    QString iconCode;
    QString iconUrl;
    QString url;
    QString orderNo;
    QString openFlag;

    QString getIconType() const { return m_iconType.isEmpty() ? QStringLiteral("1") : m_iconType; }
    void setIconType(const QString &value) { m_iconType = value; }

    // A slot of a page that holds no tile: shown empty and not tappable.
    bool isFiller() const { return functionName.isEmpty(); }
    bool isOpen() const { return openFlagValue() == 0; }
    int openFlagValue() const;
    int functionTypeValue() const;
    // The closed mark is shown for openFlag 1 on a real tile only.
    bool showsClosedMark() const { return openFlagValue() == 1 && !isFiller(); }

    // The stored archive keeps all ten fields of each tile; absent ones as null.
    QJsonObject archived() const;
    static SingleHospitalFunc fromArchive(const QJsonObject &archive);
    static QJsonArray archive(const QList<SingleHospitalFunc> &tiles);
    static QList<SingleHospitalFunc> unarchive(const QJsonArray &archive);

    bool operator==(const SingleHospitalFunc &) const = default;

private:
    QString m_iconType;
};

Q_DECLARE_METATYPE(SingleHospitalFunc)
