#pragma once

#include "messages/models/SurveyOption.h"
#include "messages/models/SurveyValues.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// One question of a satisfaction survey (102801).
struct SurveyQuestion
{
    QJsonValue questionId{QJsonValue::Undefined}; // sent back in the record as it came; absent stays absent
    QString question;
    int type = 0;                                   // 0 free text, 1 single, 2 multiple, 3 and 4 those with a free text
    QJsonValue questionType{QJsonValue::Undefined}; // `type` as it came, which the record sends back
    QList<SurveyOption> answers;
    SurveyValues values;
    bool isMandatory = false;                              // true, 1 or "1"
    QJsonValue isSatisfiedQuestion{QJsonValue::Undefined}; // copied into the record as it came
    QString content;                                       // the category's title, on a category's first question

    // Every field may be absent.
    static SurveyQuestion from(const QJsonObject &question);

    bool operator==(const SurveyQuestion &) const = default;
};
