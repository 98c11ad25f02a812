#include "messages/SurveyForm.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

namespace {

QJsonObject surveyValues(const QJsonObject &question)
{
    return question.value(QStringLiteral("values")).toObject();
}

} // namespace

QList<QJsonObject> SurveyForm::flatten(const QJsonObject &answer)
{
    QList<QJsonObject> questions;
    for (const QJsonValue &itemValue : answer.value(QStringLiteral("categories")).toArray()) {
        const QJsonObject item = itemValue.toObject();
        if (!flag(item.value(QStringLiteral("isCategory")))) {
            questions.append(item.value(QStringLiteral("question")).toObject());
            continue;
        }
        bool first = true;
        for (const QJsonValue &entry : item.value(QStringLiteral("categories")).toArray()) {
            QJsonObject question = entry.toObject().value(QStringLiteral("question")).toObject();
            if (first)
                question.insert(QStringLiteral("content"), item.value(QStringLiteral("content")));
            first = false;
            questions.append(question);
        }
    }
    return questions;
}

bool SurveyForm::flag(const QJsonValue &value)
{
    return IntegerValue::of(value) != 0;
}

int SurveyForm::type(const QJsonObject &question)
{
    return IntegerValue::of(question.value(QStringLiteral("type")));
}

bool SurveyForm::isMultiple(const QJsonObject &question)
{
    const int t = type(question);
    return t != Single && t != SingleWithText;
}

bool SurveyForm::hasFreeText(const QJsonObject &question)
{
    const int t = type(question);
    return t == FreeText || t == SingleWithText || t == MultipleWithText;
}

QJsonArray SurveyForm::rowOptions(const QJsonObject &question)
{
    const int t = type(question);
    QJsonArray options = question.value(QStringLiteral("answers")).toArray();
    if (t == FreeText)
        return {};
    if ((t == SingleWithText || t == MultipleWithText) && !options.isEmpty())
        options.removeLast();
    return options;
}

QString SurveyForm::freeTextLabel(const QJsonObject &question)
{
    const int t = type(question);
    if (t == FreeText)
        return question.value(QStringLiteral("question")).toString();
    if (t == SingleWithText || t == MultipleWithText) {
        const QJsonArray options = question.value(QStringLiteral("answers")).toArray();
        return options.isEmpty() ? QString() : options.last().toObject().value(QStringLiteral("content")).toString();
    }
    return QString();
}

QList<int> SurveyForm::earlierRows(const QJsonObject &question)
{
    const QJsonObject values = surveyValues(question);
    const QString given = isMultiple(question) ? ServiceValue::text(values.value(QStringLiteral("choice_ids")))
                                               : ServiceValue::text(values.value(QStringLiteral("choice_id")));
    QStringList ids;
    for (const QString &id : given.split(u',', Qt::SkipEmptyParts))
        ids << id.trimmed();
    QList<int> rows;
    const QJsonArray options = rowOptions(question);
    for (int row = 0; row < options.size(); ++row)
        if (ids.contains(ServiceValue::text(options.at(row).toObject().value(QStringLiteral("answerId")))))
            rows << row;
    return rows;
}

QJsonObject SurveyForm::withOtherValue(QJsonObject question, const QString &text)
{
    QJsonObject values = surveyValues(question);
    values.insert(QStringLiteral("other_value"), text);
    question.insert(QStringLiteral("values"), values);
    return question;
}

QJsonObject SurveyForm::record(const QJsonObject &question, const QList<int> &selectedRows, const Person &person,
                               const QDateTime &now)
{
    const int t = type(question);
    const QJsonArray options = rowOptions(question);
    const QJsonObject values = surveyValues(question);
    QStringList chosenIds;
    for (int row : selectedRows)
        if (row >= 0 && row < options.size())
            chosenIds << ServiceValue::text(options.at(row).toObject().value(QStringLiteral("answerId")));

    QJsonObject record{
        {QStringLiteral("psnId"), person.psnId},
        {QStringLiteral("patientName"), person.patientName},
        {QStringLiteral("clinicType"), person.displayType},
        {QStringLiteral("questionId"), question.value(QStringLiteral("questionId"))},
        {QStringLiteral("questionType"), question.value(QStringLiteral("type"))},
        {QStringLiteral("answerOtherIds"), ServiceValue::text(values.value(QStringLiteral("other_id")))},
        {QStringLiteral("answerOtherValues"), ServiceValue::text(values.value(QStringLiteral("other_value")))},
        {QStringLiteral("answerTime"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("isSatisfiedQuestion"), question.value(QStringLiteral("isSatisfiedQuestion"))},
        {QStringLiteral("answerChoiceValue"), ServiceValue::text(values.value(QStringLiteral("choice_value")))},
        {QStringLiteral("answerChoiceValues"), ServiceValue::text(values.value(QStringLiteral("choice_values")))}};
    if (t == Single || t == SingleWithText) {
        // Nothing chosen sends no key at all.
        if (!chosenIds.isEmpty())
            record.insert(QStringLiteral("answerChoiceId"), chosenIds.first());
        record.insert(QStringLiteral("answerChoiceIds"), QString());
    } else {
        record.insert(QStringLiteral("answerChoiceId"), QString());
        record.insert(QStringLiteral("answerChoiceIds"),
                      t == Multiple || t == MultipleWithText ? chosenIds.join(u',') : QString());
    }
    return record;
}

std::optional<QString> SurveyForm::unanswered(const QList<QJsonObject> &questions, const QJsonArray &records)
{
    for (int i = 0; i < questions.size() && i < records.size(); ++i) {
        const QJsonObject &question = questions.at(i);
        if (!flag(question.value(QStringLiteral("isMandatory"))))
            continue;
        const QJsonObject record = records.at(i).toObject();
        const bool choice = !record.value(QStringLiteral("answerChoiceId")).toString().isEmpty();
        const bool choices = !record.value(QStringLiteral("answerChoiceIds")).toString().isEmpty();
        const bool text = !record.value(QStringLiteral("answerOtherValues")).toString().isEmpty();
        bool answered = true;
        switch (type(question)) {
        case FreeText:
            answered = text;
            break;
        case Single:
            answered = choice;
            break;
        case Multiple:
            answered = choices;
            break;
        case SingleWithText:
            answered = choice || text;
            break;
        case MultipleWithText:
            answered = choices || text;
            break;
        default:
            break;
        }
        if (!answered)
            return question.value(QStringLiteral("question")).toString();
    }
    return std::nullopt;
}
