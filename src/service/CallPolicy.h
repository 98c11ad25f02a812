#pragma once

#include "platform/json/AskedRecord.h"
#include "service/ServiceRequest.h"

#include <QJsonObject>
#include <QString>

// What may be sent, for every caller alike, read from the table of codes
// (ServiceCodes):
// - a call of the signed-in person's goes for the person signed in only: not
//   while nobody is signed in, whatever its argument keys, and not naming
//   another person's id (kept from before a change);
// - a write goes once: the writes on their way are the app's, per person,
//   each by what it changes (ServiceCodes::writeKey), so the same write from
//   any screen, or another write about the same record, is not sent while
//   one is on its way. A write is never ended by its caller going away: the
//   app holds it until its answer (or its failure) came;
// - a read of one record names what it asks (the record's argument), which
//   its reader is given to tell the record asked from any other.
class CallPolicy
{
public:
    enum class Verdict {
        Go,
        Withheld, // a person's call for nobody, or for another person
        OnItsWay, // the same write, or one about the same record, is on its way
    };
    static Verdict verdict(const QString &funcode, const QJsonObject &args);

    // A call of the person's for nobody, or naming another person's id.
    static bool isWithheld(const QString &funcode, const QJsonObject &args);

    // What a write changes, for the person signed in.
    static QString writeKey(const QString &funcode, const QJsonObject &args);
    // Whether that write, or one about its record, is on its way.
    static bool isOnItsWay(const QString &funcode, const QJsonObject &args);
    // The write went: it is on its way, and the app holds the request, until
    // it has ended (its success and failure run as it ends, so what they
    // send may go).
    static void writeSent(const QString &funcode, const QJsonObject &args, const ServiceRequestPtr &request);
    // The writes on their way, of anybody.
    static int writesOnTheirWay();
    // Forgets every write held (a test's world ends): each is abandoned.
    static void abandonAll();

    // What a call of the code with these arguments asks, for a record's reader.
    static AskedRecord askedRecord(const QString &funcode, const QJsonObject &args);
    // Whether the code answers one record, read only by a record's reader.
    static bool answersOneRecord(const QString &funcode);
};
