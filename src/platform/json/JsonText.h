#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

// JSON text parsed the way the pull reader reads it. The document parser
// keeps a whole number within 64 bits as an integer but turns a longer one
// (a 19-digit card from 9223372036854775808 up, a 20-digit order id) into a
// double, losing its last digits; here such a literal is kept as the text of
// its digits, as sent, even one past the largest double (309 digits and
// more), which the parser refuses. Everything else reads as the document
// parser reads it.
class JsonText
{
public:
    // The document of the bytes; null with the parser's error when they are
    // no JSON object or array.
    static QJsonDocument parse(const QByteArray &bytes, QJsonParseError *error = nullptr);

    // The value of a span of strict JSON the pull reader has read past; empty
    // bytes are an absent value. longIntegers is the reader's word on whether
    // it met a whole number past 64 bits: only then are the bytes scanned.
    static QJsonValue value(QByteArrayView span, bool longIntegers);

    // The bytes with every whole-number literal too long for 64 bits written
    // as a string of its digits. False, with out untouched, when there is none.
    static bool quoteLongIntegers(QByteArrayView bytes, QByteArray &out);
};
