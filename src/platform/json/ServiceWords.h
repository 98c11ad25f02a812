#pragma once

#include <QJsonValue>
#include <QString>

// The service's own words (an answer's messageOut, a message or notice a
// field of an answer carries) as every screen may show them: no control or
// bidirectional formatting characters, one line break between lines, and
// short enough to leave the screen's buttons in sight. Readers clean them
// once, as the answer is read; content (reports, introductions, pages)
// keeps its length.
class ServiceWords
{
public:
    static constexpr int maxLines = 4;
    static constexpr int maxLength = 200; // UTF-16 units, "…" included

    // The characters a field keeps (ServiceText::characters); then each line
    // is trimmed and empty lines go. More lines or characters than the bounds
    // are cut, between two characters as drawn, and end with "…". Cleaned
    // words are clean: a second cleaning changes nothing.
    static QString clean(const QString &words);
    // A field's words as sent (a number as its digits), cleaned.
    static QString of(const QJsonValue &value);
};
