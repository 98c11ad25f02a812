#pragma once

#include <QJsonObject>
#include <QString>

// The answers given before to a survey question (its `values`). The service
// means the values the client only copies back (choice_value, choice_values,
// other_id); every one is kept as the text it came as.
struct SurveyValues
{
    QString choice_id;  // a single choice's option id
    QString choice_ids; // a multiple choice's option ids, "," between them
    QString other_id;
    QString other_value; // the free text
    QString choice_value;
    QString choice_values;

    // Every field may be absent.
    static SurveyValues from(const QJsonObject &values);

    bool operator==(const SurveyValues &) const = default;
};
