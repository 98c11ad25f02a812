/*
 * Holds the widget-free steps of a questionnaire. flatten turns a survey into one list of
 * questions. rowOptions and freeTextLabel split each question's answers into selectable rows and a
 * free-text field, and earlierRows restores earlier choices as row indexes. record builds one
 * question's answer object from selected rows, and unanswered checks the records against the
 * questions at the same positions. Row indexes in earlierRows and record both refer to rowOptions,
 * so the three must agree on which answers are rows.
 */
#include "messages/models/SurveyForm.h"

#include <QStringList>

QList<SurveyQuestion> SurveyForm::flatten(const Survey &survey)
{
    QList<SurveyQuestion> questions;
    // A plain entry adds its single question. A category adds each of its questions, and only the
    // first gets the category title as content. A category without questions adds nothing, so its
    // title is not shown anywhere.
    for (const SurveyCategory &item : survey.categories) {
        if (!item.isCategory) {
            questions.append(item.question);
            continue;
        }
        bool first = true;
        // Taken by value so the title is set on a copy and the survey stays unchanged.
        for (SurveyQuestion question : item.categories) {
            if (first)
                question.content = item.content;
            first = false;
            questions.append(question);
        }
    }
    return questions;
}

bool SurveyForm::isMultiple(const SurveyQuestion &question)
{
    // Every type other than 1 and 3 counts as multiple, free text and unknown types included, so
    // earlierRows reads choice_ids for them.
    return question.type != Single && question.type != SingleWithText;
}

bool SurveyForm::hasFreeText(const SurveyQuestion &question)
{
    const int t = question.type;
    return t == FreeText || t == SingleWithText || t == MultipleWithText;
}

QList<SurveyOption> SurveyForm::rowOptions(const SurveyQuestion &question)
{
    const int t = question.type;
    // For types 3 and 4 the last answer belongs to the free text and is dropped, so three answers
    // give two rows. Free text has no rows at all, and unknown types keep every answer.
    QList<SurveyOption> options = question.answers;
    if (t == FreeText)
        return {};
    if ((t == SingleWithText || t == MultipleWithText) && !options.isEmpty())
        options.removeLast();
    return options;
}

QString SurveyForm::freeTextLabel(const SurveyQuestion &question)
{
    const int t = question.type;
    if (t == FreeText)
        return question.question;
    if (t == SingleWithText || t == MultipleWithText)
        return question.answers.isEmpty() ? QString() : question.answers.last().content;
    return QString();
}

QList<int> SurveyForm::earlierRows(const SurveyQuestion &question)
{
    const QString given = isMultiple(question) ? question.values.choice_ids : question.values.choice_id;
    QStringList ids;
    // Ids are split on commas and trimmed, so "7, 9" gives "7" and "9". Matching is whole, so "1"
    // does not select an option with id "12".
    for (const QString &id : given.split(u',', Qt::SkipEmptyParts))
        ids << id.trimmed();
    QList<int> rows;
    const QList<SurveyOption> options = rowOptions(question);
    // Rows come back in option order, not in the order of the earlier ids. For example, option ids
    // 7, 8, 9 with an earlier "9,7" give rows 0 and 2.
    for (int row = 0; row < options.size(); ++row)
        if (ids.contains(options.at(row).answerId))
            rows << row;
    return rows;
}

SurveyQuestion SurveyForm::withOtherValue(SurveyQuestion question, const QString &text)
{
    question.values.other_value = text;
    return question;
}

QJsonObject SurveyForm::record(const SurveyQuestion &question, const QList<int> &selectedRows, const Person &person,
                               const QDateTime &now)
{
    const int t = question.type;
    const QList<SurveyOption> options = rowOptions(question);
    const SurveyValues &values = question.values;
    QStringList chosenIds;
    // Rows outside the options are skipped without notice.
    for (int row : selectedRows)
        if (row >= 0 && row < options.size())
            chosenIds << options.at(row).answerId;

    // questionId, questionType and isSatisfiedQuestion go back as the JSON values read from the
    // service. answerTime is formatted in now's own zone.
    QJsonObject record{{QStringLiteral("psnId"), person.psnId},
                       {QStringLiteral("patientName"), person.patientName},
                       {QStringLiteral("clinicType"), person.displayType},
                       {QStringLiteral("questionId"), question.questionId},
                       {QStringLiteral("questionType"), question.questionType},
                       {QStringLiteral("answerOtherIds"), values.other_id},
                       {QStringLiteral("answerOtherValues"), values.other_value},
                       {QStringLiteral("answerTime"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("isSatisfiedQuestion"), question.isSatisfiedQuestion},
                       {QStringLiteral("answerChoiceValue"), values.choice_value},
                       {QStringLiteral("answerChoiceValues"), values.choice_values}};
    // Single types send only the first chosen id, even when several rows were selected;
    // answerChoiceIds is present but empty.
    if (t == Single || t == SingleWithText) {
        // Nothing chosen sends no key at all.
        if (!chosenIds.isEmpty())
            record.insert(QStringLiteral("answerChoiceId"), chosenIds.first());
        record.insert(QStringLiteral("answerChoiceIds"), QString());
    } else {
        // answerChoiceId is sent empty. Free text and unknown types also send answerChoiceIds
        // empty, whatever rows are selected.
        record.insert(QStringLiteral("answerChoiceId"), QString());
        record.insert(QStringLiteral("answerChoiceIds"),
                      t == Multiple || t == MultipleWithText ? chosenIds.join(u',') : QString());
    }
    return record;
}

std::optional<QString> SurveyForm::unanswered(const QList<SurveyQuestion> &questions, const QJsonArray &records)
{
    // Questions and records pair by index, and the shorter list sets how many are checked, so a
    // question without a record is never reported.
    for (int i = 0; i < questions.size() && i < records.size(); ++i) {
        const SurveyQuestion &question = questions.at(i);
        if (!question.isMandatory)
            continue;
        const QJsonObject record = records.at(i).toObject();
        const bool choice = !record.value(QStringLiteral("answerChoiceId")).toString().isEmpty();
        const bool choices = !record.value(QStringLiteral("answerChoiceIds")).toString().isEmpty();
        // For types 3 and 4 a typed free text answers the question as well as a choice does.
        const bool text = !record.value(QStringLiteral("answerOtherValues")).toString().isEmpty();
        bool answered = true;
        switch (question.type) {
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
        // Unknown types count as answered.
        default:
            break;
        }
        if (!answered)
            return question.question;
    }
    return std::nullopt;
}
