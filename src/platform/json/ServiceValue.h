#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>

// Reading raw service answers: values come as text or
// as numbers depending on the service version.
class ServiceValue
{
public:
    // A field's text as every reader hands it on (ServiceText::field): the
    // text sent without what steers or hides, bounded; a number as
    // numberText gives it; anything else empty. An ordinary text, an id or
    // a code, reads exactly as sent. A whole number too long for 64 bits (a
    // 19-digit card from 9223372036854775808 up, a 20-digit order id) arrives
    // as the text of its literal (JsonText), so it too reads as the digits sent.
    static QString text(const QJsonValue &value);
    // The same for a document (ServiceText::content): HTML of a notice, an
    // agreement or the news, a report's findings.
    static QString content(const QJsonValue &value);
    // The text exactly as sent, for what is never shown as it came: a token,
    // and the service's words, which ServiceWords cleans by its own rule.
    static QString exactText(const QJsonValue &value);

    // The one text of a number, exact at every length: a whole number within
    // 64 bits as its digits (ids, phones and cards of 11 to 19 digits keep every
    // one), a larger whole number below 1e21 as digits too, and the rest in the
    // shortest form that reads back as the same number. Empty for no number.
    static QString numberText(const QJsonValue &value);

    // An answer's data read as an object: null or absent data (no data) is the
    // empty object; data of any other kind is no object answer.
    static std::optional<QJsonObject> object(const QJsonValue &answer);
    // The same for a list.
    static std::optional<QJsonArray> array(const QJsonValue &answer);
    // The list an answer's data holds under path (keys of objects within
    // objects: {u"result", u"medicalCostList"}). No data (null or absent), or
    // a null list, is the service's "none", an empty list; data without the
    // list there (`{}` too), or with something else in its place, is not
    // known: no answer of the list.
    static std::optional<QJsonArray> list(const QJsonValue &answer, std::initializer_list<QStringView> path);
};
