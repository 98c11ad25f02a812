/*
 * Sends the two searches, 300104 and 300103, straight to BaseHandler::dispatch with only a success
 * callback, past HandlerBusiness's launch wait and token renewal, and turns each answer's JSON
 * into what the caller gets.
 */
#include "service/SearchBusiness.h"

#include "platform/json/ModelRegistry.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"
#include "service/BaseHandler.h"
#include "service/ServiceRequest.h"

#include <QJsonArray>

void SearchBusiness::callSearchWithParameters(const QJsonObject &parameters, ServiceSuccess success, Failed)
{
    dispatch(QStringLiteral("300104"), parameters, [success](const QVariant &data, const QString &messageOut) {
        // The parsed JSON is decoded here into a SearchResult model by its class name.
        const QVariant result =
            ModelRegistry::instance().create(QStringLiteral("SearchResult"), data.value<QJsonValue>());
        if (success)
            success(result, messageOut);
    });
}

void SearchBusiness::fuzzyMatchingWithParameters(const QJsonObject &parameters, ServiceSuccess success, Failed)
{
    // An earlier fuzzy-matching search still in flight is superseded by this one.
    dispatch(QStringLiteral("300103"), parameters, [success](const QVariant &data, const QString &messageOut) {
        QJsonArray results;
        // Each object row's `result` becomes one text: rows [{"result":"ab"},{"result":"cd"}] give
        // ["ab","cd"].
        for (const QJsonObject &element : ServiceRows::objects(data.value<QJsonValue>()))
            results.append(ServiceValue::text(element.value(QStringLiteral("result"))));
        // success gets the array wrapped as a QJsonValue inside the QVariant.
        if (success)
            success(QVariant::fromValue(QJsonValue(results)), messageOut);
    });
}

void SearchBusiness::dispatch(const QString &funcode, const QJsonObject &parameters, ServiceSuccess success)
{
    // Both searches read the answer's JSON, whatever the model table names for the code.
    BaseHandler::dispatch(ServiceRequest::create(funcode, {std::move(success), {}, {}, {}, ServiceData::Json}),
                          parameters);
}
