/*
 * Cleans the service's own words. It keeps the characters ServiceText keeps and the non-empty
 * trimmed lines, then holds the result to maxLines lines and maxLength units, ending a shortened
 * text with an ellipsis.
 */
#include "platform/json/ServiceWords.h"

#include "platform/json/ServiceText.h"
#include "platform/json/ServiceValue.h"

#include <QStringList>

QString ServiceWords::clean(const QString &words)
{
    QStringList lines;
    const QString kept = ServiceText::characters(words);
    for (const QStringView line : QStringView(kept).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed.toString());
    }
    const bool tooManyLines = lines.size() > maxLines;
    if (tooManyLines)
        lines.resize(maxLines);
    QString out = lines.join(u'\n');
    if (!tooManyLines && out.size() <= maxLength)
        return out;
    // Cutting to maxLength - 1 leaves room for the ellipsis: 250 units become at most 199 plus
    // "…". Text cut only by the line limit keeps its length.
    if (out.size() > maxLength - 1)
        out = ServiceText::cut(out, maxLength - 1).trimmed();
    return out + QChar(0x2026);
}

QString ServiceWords::of(const QJsonValue &value)
{
    // The words as sent: their own rule bounds them, not a field's.
    return clean(ServiceValue::exactText(value));
}
