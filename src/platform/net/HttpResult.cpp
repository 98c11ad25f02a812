/*
 * Holds an answer either as raw JSON bytes or as a parsed value; json() parses the bytes once and
 * caches them, and each setter clears the other form.
 */
#include "platform/net/HttpResult.h"

#include "platform/json/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QJsonValue HttpResult::json() const
{
    if (!m_json) {
        if (m_body.isEmpty())
            return QJsonValue();
        const QJsonDocument document = JsonText::parse(m_body);
        m_json = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    }
    return *m_json;
}

void HttpResult::setJson(const QJsonValue &value)
{
    m_json = value;
    m_body.clear();
}

void HttpResult::setBody(const QByteArray &bytes)
{
    m_body = bytes;
    m_json.reset();
}
