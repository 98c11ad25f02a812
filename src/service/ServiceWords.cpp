/*
 * Cleans text in two passes. The first goes unit by unit: it keeps surrogate pairs whole, drops
 * lone halves, folds each line break (CR LF as one) into "\n" and maps a tab to a blank. The
 * second works line by line: it trims each line, drops empty ones and applies the two bounds,
 * appending "…" whenever anything was cut.
 */
#include "service/ServiceWords.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

const QChar ellipsis(0x2026);

bool isLineBreak(char32_t c)
{
    // 0x85 is also a C1 control; clean tests for line breaks before isDropped, so it becomes "\n"
    // instead of vanishing.
    return c == u'\n' || c == u'\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Characters that steer or hide what follows rather than show anything.
bool isDropped(char32_t c)
{
    const bool control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
    const bool bidi =
        c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    return control || bidi;
}

// At most `length` units of the text, ending between two characters as drawn.
QString cutAt(const QString &text, qsizetype length)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // If length falls inside a cluster, such as between a base character and its combining mark,
    // the cut moves back to the cluster's start.
    graphemes.setPosition(length);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return text.left(std::max<qsizetype>(graphemes.position(), 0));
}

} // namespace

QString ServiceWords::clean(const QString &words)
{
    QString kept;
    // The reservation is at most 800 units; a longer input simply grows the string.
    kept.reserve(std::min<qsizetype>(words.size(), 4 * maxLength));
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar unit = words.at(i);
        char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < words.size() && words.at(i + 1).isLowSurrogate()) {
            kept.append(unit).append(words.at(++i));
            continue;
        }
        if (unit.isSurrogate())
            continue; // half a pair is no character
        // The CR is skipped, so the LF that follows yields the pair's only "\n".
        if (c == u'\r' && i + 1 < words.size() && words.at(i + 1) == u'\n')
            continue;
        if (isLineBreak(c))
            kept.append(u'\n');
        else if (c == u'\t')
            kept.append(u' ');
        else if (!isDropped(c))
            kept.append(unit);
    }

    QStringList lines;
    for (const QStringView line : QStringView(kept).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed.toString());
    }
    const bool tooManyLines = lines.size() > maxLines;
    if (tooManyLines)
        lines.resize(maxLines);
    QString out = lines.join(u'\n');
    // Example: five short lines keep four and still gain "…". A single 250-unit line is cut to at
    // most 199 units, trimmed again, and then ends with "…", so the result is at most 200 units.
    if (!tooManyLines && out.size() <= maxLength)
        return out;
    if (out.size() > maxLength - 1)
        out = cutAt(out, maxLength - 1).trimmed();
    return out + ellipsis;
}
