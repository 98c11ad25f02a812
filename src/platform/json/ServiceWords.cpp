#include "platform/json/ServiceWords.h"

#include "platform/json/ServiceValue.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

const QChar ellipsis(0x2026);

bool isLineBreak(char32_t c)
{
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

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1f1e6 && c <= 0x1f1ff;
}

// Whatever joins the character before it: a combining mark, a joiner, a
// skin tone, a tag of a flag sequence.
bool extendsPrevious(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return c == 0x200d || (c >= 0x1f3fb && c <= 0x1f3ff) || (c >= 0xe0020 && c <= 0xe007f);
    }
}

char32_t codePointAt(QStringView text, qsizetype at)
{
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    return text.at(at).unicode();
}

char32_t codePointBefore(QStringView text, qsizetype at)
{
    if (text.at(at - 1).isLowSurrogate() && at >= 2 && text.at(at - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(at - 2), text.at(at - 1));
    return text.at(at - 1).unicode();
}

// Whether a cut at `at` would split a character as drawn. The boundary
// finder is not trusted alone: after Thai or Devanagari it also reports
// boundaries inside the surrogate pairs and emoji sequences that follow.
bool splitsCharacter(QStringView text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    if (text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate())
        return true;
    const char32_t after = codePointAt(text, at);
    if (extendsPrevious(after) || codePointBefore(text, at) == 0x200d)
        return true;
    if (!isRegionalIndicator(after))
        return false;
    // Flags are pairs of regional indicators: an odd run before splits one.
    qsizetype run = 0;
    for (qsizetype i = at; i >= 2 && isRegionalIndicator(codePointBefore(text, i)); i -= 2)
        ++run;
    return run % 2 == 1;
}

// At most `length` units of the text, ending between two characters as drawn.
QString cutAt(const QString &text, qsizetype length)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(length);
    qsizetype at = graphemes.isAtBoundary() ? length : graphemes.toPreviousBoundary();
    while (at > 0 && splitsCharacter(text, at))
        at = graphemes.toPreviousBoundary();
    return text.left(std::max<qsizetype>(at, 0));
}

} // namespace

QString ServiceWords::clean(const QString &words)
{
    QString kept;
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
    if (!tooManyLines && out.size() <= maxLength)
        return out;
    if (out.size() > maxLength - 1)
        out = cutAt(out, maxLength - 1).trimmed();
    return out + ellipsis;
}

QString ServiceWords::of(const QJsonValue &value)
{
    return clean(ServiceValue::text(value));
}
