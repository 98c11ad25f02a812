/*
 * Builds the arguments of the news calls: the chosen hospital's id, and the hosId/typeId pair.
 * Each null text is replaced by an empty string.
 */
#include "hospitals/NewsRequest.h"

#include "core/ChosenHospital.h"

QString NewsRequest::chosenHospitalId()
{
    const QString id = ChosenHospital::hosId();
    return id.isNull() ? QStringLiteral("") : id;
}

QJsonObject NewsRequest::typeArgs(const QString &hosId, const QString &typeId)
{
    return {{QStringLiteral("hosId"), hosId.isNull() ? QStringLiteral("") : hosId},
            {QStringLiteral("typeId"), typeId.isNull() ? QStringLiteral("") : typeId}};
}
