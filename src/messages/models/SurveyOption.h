#pragma once

#include <QJsonObject>
#include <QString>

// One option of a survey question (an entry of its `answers`).
struct SurveyOption
{
    QString answerId;
    QString content;

    // Every field may be absent; an entry that is no object is one without fields.
    static SurveyOption from(const QJsonObject &entry);

    bool operator==(const SurveyOption &) const = default;
};
