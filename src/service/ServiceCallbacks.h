#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <functional>

// The three callbacks of one service call, all run on the main thread.
// data: a model (QVariant holding the gadget), the raw JSON of `data` (QVariant
// holding a QJsonValue), or an invalid QVariant for "no data".
using ServiceSuccess = std::function<void(const QVariant &data, const QString &messageOut)>;
// code: the answer's `code` exactly as sent (number or text), or the text "9999".
using ServiceFailure = std::function<void(const QJsonValue &code, const QString &messageOut)>;
using ServiceComplete = std::function<void()>;

// What a success's data holds: the model the model table names for the
// function code (the parsed JSON where it names none), or the parsed JSON
// whatever the table says, for a caller that reads it with its own reader.
enum class ServiceData { Model, Json };

// How a call ended: which of its callbacks ran. Success, Failure and Quiet
// answer the call itself; an Unsent call never reached the service.
enum class ServiceOutcome {
    Pending,
    Success,   // success ran
    Failure,   // failure ran (a refusal, or transport error 9999)
    Quiet,     // refused without a message: only complete ran
    Transport, // transport error: only complete ran
    Cancelled, // cancel(): only complete ran
    Abandoned, // abandon(): nothing ran
    Unsent,    // no token could be had to sign it: complete ran, then failure
               // with the token renewal's code and message if it was refused with them
};

// How a call ended, as one value: which of its callbacks ran, and what a
// failure said (a refusal's code and words, the client's own "9999", or the
// token renewal's refusal of an unsent call).
struct ServiceEnding
{
    ServiceOutcome outcome = ServiceOutcome::Pending;
    // Whether failure ran, and with what.
    bool failed = false;
    QJsonValue code;
    QString words;
};
