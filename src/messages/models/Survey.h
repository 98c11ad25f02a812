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

    // No data is no questions; an answer that is no object is refused.
    static std::optional<Survey> from(const QJsonValue &answer);

    bool operator==(const Survey &) const = default;
};
