#pragma once

#include <QString>

// A text an answer carries, as every reader hands it on: nothing in it that
// steers or hides what follows, and no longer than a screen can take. An
// ordinary text (a name, an id, a number's digits) comes out as it came, so
// a value sent back to the service stays what the service sent. The
// service's words (ServiceWords) are folded and bounded further.
class ServiceText
{
public:
    static constexpr int maxLength = 1000; // a field's bound, UTF-16 units, "…" included
    // A document's bound: HTML of a notice, an agreement or the news, a report's findings.
    static constexpr int contentMaxLength = 100000;

    // A field of an answer: its characters() at most maxLength units long.
    static QString field(const QString &text);
    // A document an answer carries: its characters() at most contentMaxLength units long.
    static QString content(const QString &text);

    // Control characters (C0, DEL, C1) are dropped, a tab is a blank and every
    // kind of line break is "\n"; bidirectional marks, embeddings, overrides
    // and isolates are dropped, and so is half a surrogate pair. Everything
    // else stays where it was.
    static QString characters(const QString &text);
    // The text as it is when it is at most `length` units long; otherwise
    // cut between two characters as drawn and ended with "…", `length` units
    // at most. A bounded text bounded again stays as it is.
    static QString bounded(const QString &text, qsizetype length);
    // At most `length` units of the text, ending between two characters as
    // drawn: never inside a surrogate pair, a letter and its marks, or an
    // emoji sequence, whatever script comes before.
    static QString cut(const QString &text, qsizetype length);
};
