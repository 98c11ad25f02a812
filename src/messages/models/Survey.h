#pragma once

#include "messages/models/SurveyCategory.h"

#include <QJsonValue>
#include <QList>
#include <optional>

// A satisfaction survey of the chosen hospital (102801): its questions by
// category, with the answers given before.
struct Survey
{
    QList<SurveyCategory> categories;

    // No data is no questions (the service's none); one
    // without its list (`{}` too) is not known, and refused, as is one that is no object.
    static std::optional<Survey> from(const QJsonValue &answer);

    bool operator==(const Survey &) const = default;
};
