#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The rules of a satisfaction questionnaire, without widgets: the questions
// flattened from their categories, the options each shows, the earlier
// answers, one answer record per question and the mandatory check.
class SurveyForm
{
public:
    enum Type { FreeText = 0, Single = 1, Multiple = 2, SingleWithText = 3, MultipleWithText = 4 };

    // The questions of a 102801 answer in order; a category's first question
    // carries the category's title as `content`.
    static QList<QJsonObject> flatten(const QJsonObject &answer);

    // A yes/no key of the answer (`isCategory`, `isMandatory`): true, 1 or
    // "1" is yes; false, 0, "0" or nothing is no.
    static bool flag(const QJsonValue &value);

    static int type(const QJsonObject &question);
    static bool isMultiple(const QJsonObject &question);
    // The options shown as rows (the last one of types 3 and 4 is the free text's).
    static QJsonArray rowOptions(const QJsonObject &question);
    // The label of the free text under the question, empty when it has none.
    static QString freeTextLabel(const QJsonObject &question);
    static bool hasFreeText(const QJsonObject &question);
    // The rows answered before: option ids matched whole against the
    // comma-separated earlier answer.
    static QList<int> earlierRows(const QJsonObject &question);
    // The question with the free text as last typed.
    static QJsonObject withOtherValue(QJsonObject question, const QString &text);

    struct Person
    {
        QString psnId;
        QString patientName;
        QString displayType;
    };
    // The record of one question for the rows selected in its section, in order.
    static QJsonObject record(const QJsonObject &question, const QList<int> &selectedRows, const Person &person,
                              const QDateTime &now);
    // The first mandatory question its record leaves unanswered.
    static std::optional<QString> unanswered(const QList<QJsonObject> &questions, const QJsonArray &records);
};
