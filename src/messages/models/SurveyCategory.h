#pragma once

#include "messages/models/SurveyQuestion.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// One entry of a survey's `categories`: a category of questions under a
// title, or a single question.
struct SurveyCategory
{
    bool isCategory = false; // true, 1 or "1"
    QString content;         // the category's title
    SurveyQuestion question; // the single question
    // The question of each entry of the category's own `categories`, in order.
    QList<SurveyQuestion> categories;

    // Every field may be absent.
    static SurveyCategory from(const QJsonObject &entry);

    bool operator==(const SurveyCategory &) const = default;
};
