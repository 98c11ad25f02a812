#pragma once

#include <QString>

// The service's own words (an answer's messageOut) as every screen may show
// them: no control or bidirectional formatting characters, one line break
// between lines, and short enough to leave the screen's buttons in sight.
class ServiceWords
{
public:
    static constexpr int maxLines = 4;
    static constexpr int maxLength = 200; // UTF-16 units, "…" included

    // Control characters (C0, DEL, C1) are dropped, a tab is a blank and every
    // kind of line break is "\n"; bidirectional marks, embeddings, overrides
    // and isolates are dropped; each line is trimmed and empty lines go. More
    // lines or characters than the bounds are cut, between two characters as
    // drawn, and end with "…".
    static QString clean(const QString &words);
};
