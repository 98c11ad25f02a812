#pragma once

#include "messages/models/Survey.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The rules of a satisfaction questionnaire, without widgets: the questions
// flattened from their categories, the options each shows, the earlier
// answers, one answer record per question and the mandatory check.
class SurveyForm
{
public:
    enum Type { FreeText = 0, Single = 1, Multiple = 2, SingleWithText = 3, MultipleWithText = 4 };

    // The questions of a survey in order; a category's first question
    // carries the category's title as `content`.
    static QList<SurveyQuestion> flatten(const Survey &survey);

    static bool isMultiple(const SurveyQuestion &question);
    // The options shown as rows (the last one of types 3 and 4 is the free text's).
    static QList<SurveyOption> rowOptions(const SurveyQuestion &question);
    // The label of the free text under the question, empty when it has none.
    static QString freeTextLabel(const SurveyQuestion &question);
    static bool hasFreeText(const SurveyQuestion &question);
    // The rows answered before: option ids matched whole against the
    // comma-separated earlier answer.
    static QList<int> earlierRows(const SurveyQuestion &question);
    // The question with the free text as last typed.
    static SurveyQuestion withOtherValue(SurveyQuestion question, const QString &text);

    struct Person
    {
        QString psnId;
        QString patientName;
        QString displayType;
    };
    // The record of one question for the rows selected in its section, in order.
    static QJsonObject record(const SurveyQuestion &question, const QList<int> &selectedRows, const Person &person,
                              const QDateTime &now);
    // The first mandatory question its record leaves unanswered.
    static std::optional<QString> unanswered(const QList<SurveyQuestion> &questions, const QJsonArray &records);
};
