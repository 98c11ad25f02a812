/*
 * Reads one survey question object into a SurveyQuestion, keeping some values parsed and others
 * raw.
 */
#include "messages/models/SurveyQuestion.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceRows.h"
#include "platform/json/ServiceValue.h"

SurveyQuestion SurveyQuestion::from(const QJsonObject &question)
{
    SurveyQuestion read;
    read.questionId = question.value(u"questionId");
    read.question = ServiceValue::text(question.value(u"question"));
    // type is read twice: as an integer for the form rules, and below as the raw value the record
    // sends back, so a "1" text keeps its kind.
    read.type = IntegerValue::of(question.value(u"type"));
    read.questionType = question.value(u"type");
    read.answers = ServiceRows::read<SurveyOption>(question.value(u"answers"));
    // A missing or non-object values gives all six texts empty.
    read.values = SurveyValues::from(question.value(u"values").toObject());
    // Any nonzero integer reading makes the question mandatory.
    read.isMandatory = IntegerValue::of(question.value(u"isMandatory")) != 0;
    read.isSatisfiedQuestion = question.value(u"isSatisfiedQuestion");
    read.content = ServiceValue::text(question.value(u"content"));
    return read;
}
