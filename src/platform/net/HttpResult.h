#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

// What one POST gave: the JSON answer, or a transport failure.
struct HttpResult
{
    enum class Failure { None, Network, Timeout, HttpStatus, ContentType, Parse, Cancelled, Pinning };

    Failure failure = Failure::None;
    int errorCode = 0; // the client's own error number; 9999 is reported to callers
    QString errorText; // for diagnostics only; never holds a body

    bool ok() const { return failure == Failure::None; }

    // The parsed answer when failure is None. Where the client kept the
    // answer's bytes instead, they are parsed on first use.
    QJsonValue json() const;
    void setJson(const QJsonValue &value);
    // The answer's bytes as received, already known to be strict JSON, so a
    // decoder may read them without building a document; empty otherwise.
    const QByteArray &body() const { return m_body; }
    void setBody(const QByteArray &bytes);

private:
    QByteArray m_body;
    mutable std::optional<QJsonValue> m_json;
};
