#include "registration/models/DoctorInfoRules.h"

#include "common/core/UserDefaultsUtils.h"
#include "platform/foundation/AppConfig.h"
#include "platform/foundation/WebAddress.h"
#include "platform/json/IntegerValue.h"
#include "service/KQConfigure.h"

namespace {

QString doctorStored(const char *key)
{
    const QString value = UserDefaultsUtils::stringWithKey(QString::fromUtf8(key));
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

DoctorInfoRules::Favourite DoctorInfoRules::favouriteState(const QString &isCollect)
{
    if (isCollect.isNull())
        return Favourite::Add;
    switch (IntegerValue::of(QStringView(isCollect))) {
    case 1: return Favourite::Add;
    case 0: return Favourite::Remove;
    default: return Favourite::Unchanged;
    }
}

QString DoctorInfoRules::docSex(const DocInfoModel &doctor)
{
    return doctor.docSex == QStringLiteral("不详") ? QStringLiteral("") : doctor.docSex;
}

QString DoctorInfoRules::docTitleName(const DocInfoModel &doctor)
{
    return doctor.docTitleName.isNull() ? doctor.docTitle : doctor.docTitleName;
}

bool DoctorInfoRules::isExpert(const QString &isExperts)
{
    return IntegerValue::of(QStringView(isExperts)) == 1;
}

bool DoctorInfoRules::favouritesOff()
{
    return IntegerValue::of(QStringView(KQConfigure::configure(QStringLiteral("IF_COLLECT")))) == 1;
}

QUrl DoctorInfoRules::introAddress(const QString &docId)
{
    const QUrl base = WebAddress::fromServiceText(KQConfigure::configure(QStringLiteral("DOC_INTRO_URL")));
    if (base.isEmpty())
        return QUrl();
    return WebAddress::withQuery(base, {{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
                                        {QStringLiteral("docId"), docId},
                                        {QStringLiteral("hosId"), doctorStored("selectHosId")}});
}

QString DoctorInfoRules::entryText(const QJsonObject &entry, const char *key)
{
    const QJsonValue value = entry.value(QString::fromUtf8(key));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', -1);
    return QString();
}

QString DoctorInfoRules::goodAtText(const QJsonObject &entry)
{
    const QString goodat = entryText(entry, "goodat");
    return QStringLiteral("擅长：%1").arg(goodat.isEmpty() ? QStringLiteral("暂无") : goodat);
}

QJsonObject DoctorInfoRules::addArgs(const QString &docId)
{
    return QJsonObject{{QStringLiteral("psnId"), doctorStored("psnId")},
                       {QStringLiteral("collectType"), QStringLiteral("2")},
                       {QStringLiteral("collectContent"), docId}};
}

QJsonObject DoctorInfoRules::removeArgs(const QString &docId)
{
    return QJsonObject{{QStringLiteral("psnId"), doctorStored("psnId")},
                       {QStringLiteral("collectId"), QStringLiteral("2")},
                       {QStringLiteral("collectType"), QStringLiteral("2")},
                       {QStringLiteral("collectContent"), docId}};
}

QJsonObject DoctorInfoRules::listArgs()
{
    return QJsonObject{{QStringLiteral("psnId"), doctorStored("psnId")}, {QStringLiteral("collectType"), QStringLiteral("2")}};
}

QJsonObject DoctorInfoRules::infoArgs(const QString &docId)
{
    return QJsonObject{{QStringLiteral("hosId"), doctorStored("selectHosId")},
                       {QStringLiteral("docId"), docId},
                       {QStringLiteral("psnId"), doctorStored("psnId")}};
}
