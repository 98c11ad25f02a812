#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The answer to a submitted registration (100710): the new order, or the
// unpaid order that stood in its way.
struct SubmittedRegistration
{
    std::optional<QString> unPayforExist; // the unpaid order's id, when the answer names one
    QString messageOut;                   // what to tell about the unpaid order: the service's words
    QString orderId;
    QString hosReturn; // the hospital's words on the new order
    QString payType;

    // No data is an order without fields; an answer that is no object is refused.
    static std::optional<SubmittedRegistration> from(const QJsonValue &answer);

    bool operator==(const SubmittedRegistration &) const = default;
};
