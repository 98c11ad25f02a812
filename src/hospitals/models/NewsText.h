#pragma once

#include <QString>
#include <QtGlobal>

// Texts of the news lists: the short plain summary of a bulletin's HTML and
// its calendar day, in the service's time zone (Asia/Shanghai).
class NewsText
{
public:
    static constexpr int kSummaryLength = 25;

    // Tags and CR LF pairs dropped (the pieces between them joined without
    // spaces, hyphens with them), entities resolved; more than 25 UTF-16
    // units are cut to 25 and followed by "...", never inside a surrogate pair.
    static QString summary(const QString &html);
    static QString plainText(const QString &html);

    // "yyyy-MM-dd" of a time in milliseconds since 1970 given as text or
    // number; the milliseconds are cut off. A text that is no whole number
    // (none, a word, "1e400") has no day: an empty text, never 1970's.
    static QString dayOfMilliseconds(const QString &milliseconds);
    static QString dayOfMilliseconds(qint64 milliseconds);
};
