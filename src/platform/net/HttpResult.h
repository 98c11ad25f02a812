#pragma once

#include <QJsonValue>
#include <QString>

// What one POST gave: the parsed JSON answer, or a transport failure.
struct HttpResult
{
    enum class Failure { None, Network, Timeout, HttpStatus, ContentType, Parse, Cancelled, Pinning };

    Failure failure = Failure::None;
    int errorCode = 0;      // the client's own error number; 9999 is reported to callers
    QString errorText;      // for diagnostics only; never holds a body
    QJsonValue json;        // the parsed answer when failure is None

    bool ok() const { return failure == Failure::None; }
};
