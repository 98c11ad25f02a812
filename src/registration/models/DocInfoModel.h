#pragma once

#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

struct AskedRecord;

// Doctor information (100507), also the record that hands a chosen doctor to the doctor information screen.
class DocInfoModel
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString bookCount MEMBER bookCount)
    Q_PROPERTY(QString customCode MEMBER customCode)
    Q_PROPERTY(QString deptId MEMBER deptId)
    Q_PROPERTY(QString favoCount MEMBER favoCount)
    Q_PROPERTY(QString goodat MEMBER goodat)
    Q_PROPERTY(QString hosId MEMBER hosId)
    Q_PROPERTY(QString intro MEMBER intro)
    Q_PROPERTY(QString modifyTime MEMBER modifyTime)
    Q_PROPERTY(QString pyCode MEMBER pyCode)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString weibo MEMBER weibo)
    Q_PROPERTY(QString weixin MEMBER weixin)
    Q_PROPERTY(QString docId MEMBER docId)
    Q_PROPERTY(QString docName MEMBER docName)
    Q_PROPERTY(QString docSex MEMBER docSex)
    Q_PROPERTY(QString docJob MEMBER docJob)
    Q_PROPERTY(QString docTitle MEMBER docTitle)
    Q_PROPERTY(QString docTitleName MEMBER docTitleName)
    Q_PROPERTY(QString goodAt MEMBER goodAt)
    Q_PROPERTY(QString docEdu MEMBER docEdu)
    Q_PROPERTY(QString docGood MEMBER docGood)
    Q_PROPERTY(QString docWeibo MEMBER docWeibo)
    Q_PROPERTY(QString docWeixin MEMBER docWeixin)
    Q_PROPERTY(QString clinicTime MEMBER clinicTime)
    Q_PROPERTY(QString docIntro MEMBER docIntro)
    Q_PROPERTY(QString hosName MEMBER hosName)
    Q_PROPERTY(QString isExperts MEMBER isExperts)
    Q_PROPERTY(QString isCollect MEMBER isCollect)
    Q_PROPERTY(QString rateDoc MEMBER rateDoc)
    Q_PROPERTY(QString docPhoto MEMBER docPhoto)
    Q_PROPERTY(QString hosLevel MEMBER hosLevel)
    Q_PROPERTY(QString hosLevelName MEMBER hosLevelName)
    Q_PROPERTY(QString hosPhoto MEMBER hosPhoto)
    Q_PROPERTY(QString hosDocId MEMBER hosDocId)
public:
    bool operator==(const DocInfoModel &) const = default;

    // The doctor asked, as the doctor information (100507) sends it: an
    // answer without the doctor's id, or naming another doctor, is none (its
    // favourite mark and schedules are no doctor's then); so is one that is
    // no object, or that the model refuses.
    static std::optional<DocInfoModel> from(const QJsonValue &answer, const AskedRecord &asked);

    QString bookCount;
    QString customCode;
    QString deptId;
    QString favoCount;
    QString goodat;
    QString hosId;
    QString intro;
    QString modifyTime;
    QString pyCode;
    QString source;
    QString weibo;
    QString weixin;
    QString docId;
    QString docName;
    QString docSex;
    QString docJob;
    QString docTitle;
    QString docTitleName;
    QString goodAt;
    QString docEdu;
    QString docGood;
    QString docWeibo;
    QString docWeixin;
    QString clinicTime;
    QString docIntro;
    QString hosName;
    QString isExperts;
    QString isCollect;
    QString rateDoc;
    QString docPhoto;
    QString hosLevel;
    QString hosLevelName;
    QString hosPhoto;
    QString hosDocId;
};
