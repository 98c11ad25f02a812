/*
 * Stateless rules the doctor screens apply to doctor information and hospital parameters. They
 * cover the display texts, the favourite button state, the introduction address and the argument
 * objects of the favourite and information calls.
 */
#include "registration/models/DoctorInfoRules.h"

#include "platform/foundation/WebAddress.h"
#include "platform/json/IntegerValue.h"

namespace {

// A null text becomes an empty, non-null one; any other value passes unchanged.
QString orEmpty(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

DoctorInfoRules::Favourite DoctorInfoRules::favouriteState(const QString &isCollect)
{
    // A null isCollect means add; an empty but non-null one goes on to the number reading.
    if (isCollect.isNull())
        return Favourite::Add;
    switch (IntegerValue::of(QStringView(isCollect))) {
    case 1:
        return Favourite::Add;
    case 0:
        return Favourite::Remove;
    default:
        return Favourite::Unchanged;
    }
}

QString DoctorInfoRules::docSex(const DocInfoModel &doctor)
{
    // Only this exact text is blanked; every other value is shown as given.
    return doctor.docSex == QStringLiteral("不详") ? QStringLiteral("") : doctor.docSex;
}

QString DoctorInfoRules::docTitleName(const DocInfoModel &doctor)
{
    // Only a null docTitleName falls back; an empty one that is present is kept.
    return doctor.docTitleName.isNull() ? doctor.docTitle : doctor.docTitleName;
}

bool DoctorInfoRules::isExpert(const QString &isExperts)
{
    return IntegerValue::of(QStringView(isExperts)) == 1;
}

bool DoctorInfoRules::favouritesOff(const HospitalParameters &parameters)
{
    return parameters.number(QStringLiteral("IF_COLLECT")) == 1;
}

QUrl DoctorInfoRules::introAddress(const HospitalParameters &parameters, const QString &sysCode, const QString &docId,
                                   const QString &hosId)
{
    const QUrl base = WebAddress::fromServiceText(parameters.text(QStringLiteral("DOC_INTRO_URL")));
    // Without a base address, no query is added and the result is empty.
    if (base.isEmpty())
        return QUrl();
    // Only hosId goes through orEmpty here; sysCode and docId are passed as given.
    return WebAddress::withQuery(base, {{QStringLiteral("sysCode"), sysCode},
                                        {QStringLiteral("docId"), docId},
                                        {QStringLiteral("hosId"), orEmpty(hosId)}});
}

QString DoctorInfoRules::goodAtText(const QString &goodat)
{
    return QStringLiteral("擅长：%1").arg(goodat.isEmpty() ? QStringLiteral("暂无") : goodat);
}

QJsonObject DoctorInfoRules::addArgs(const QString &psnId, const QString &docId)
{
    // Each favourite call sends collectType 2, with the doctor's id as collectContent.
    return QJsonObject{{QStringLiteral("psnId"), orEmpty(psnId)},
                       {QStringLiteral("collectType"), QStringLiteral("2")},
                       {QStringLiteral("collectContent"), docId}};
}

QJsonObject DoctorInfoRules::removeArgs(const QString &psnId, const QString &docId)
{
    return QJsonObject{{QStringLiteral("psnId"), orEmpty(psnId)},
                       {QStringLiteral("collectId"), QStringLiteral("2")},
                       {QStringLiteral("collectType"), QStringLiteral("2")},
                       {QStringLiteral("collectContent"), docId}};
}

QJsonObject DoctorInfoRules::listArgs(const QString &psnId)
{
    return QJsonObject{{QStringLiteral("psnId"), orEmpty(psnId)}, {QStringLiteral("collectType"), QStringLiteral("2")}};
}

QJsonObject DoctorInfoRules::infoArgs(const QString &hosId, const QString &docId, const QString &psnId)
{
    // docId is sent as given, while hosId and psnId go through orEmpty.
    return QJsonObject{{QStringLiteral("hosId"), orEmpty(hosId)},
                       {QStringLiteral("docId"), docId},
                       {QStringLiteral("psnId"), orEmpty(psnId)}};
}
