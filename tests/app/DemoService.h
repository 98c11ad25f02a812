#pragma once

#include "support/FakeHttpClient.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// The demo's answers, as the sandbox gives them, for the tests that open
// every screen against a service that answers as the real one would.
class FixtureStore;

class DemoService
{
public:
    // The sandbox's demo data, its pages and pictures at the sandbox's addresses.
    static const FixtureStore &fixtures();
    // The sandbox's answer to the request, or an empty answer where it has
    // none. As the sandbox, it refuses an order it does not know, and
    // answers an order it booked (book()) as it keeps it.
    static QJsonValue answer(const FakeHttpClient::Request &request);
    // The data of the sandbox's answer to a booking (100710) with these
    // arguments, the order it made known from then on.
    static QJsonValue book(const QJsonObject &args);
    // The same, with marker added to every text a person reads (every text
    // holding a Chinese character), so what a screen shows of it is found.
    static QJsonValue markedAnswer(const FakeHttpClient::Request &request, const QString &marker);
    // The hospital's parameter table and the condition lists, kept as the home keeps their answers.
    static void storeParameterTable();

    // The value with marker added to every text a person reads in it.
    static QJsonValue withMarker(const QJsonValue &value, const QString &marker);
    // What an opener hands a screen out of the signed-in person's own answers
    // (a record of theirs, a row of their list): marked as the test marks
    // that person's answers, plain until a test sets a marker.
    static QJsonValue handedOver(const QJsonValue &value);
    static void setHandedOverMarker(const QString &marker);

    // The messages the demo pushes to a person (the sandbox's samples), in
    // the order they are sent.
    static QList<QJsonObject> pushes(const QString &psnId);
};
