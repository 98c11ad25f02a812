#include "platform/json/ServiceText.h"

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

// Whether characters() would change the text: almost every text of an
// answer is kept as it is, without a copy.
bool needsCleaning(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n')
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c) || isLineBreak(c) || isDropped(c))
            return true;
    }
    return false;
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

} // namespace

QString ServiceText::field(const QString &text)
{
    return bounded(characters(text), maxLength);
}

QString ServiceText::content(const QString &text)
{
    return bounded(characters(text), contentMaxLength);
}

QString ServiceText::characters(const QString &text)
{
    if (!needsCleaning(text))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        const char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(unit).append(text.at(++i));
            continue;
        }
        if (unit.isSurrogate())
            continue; // half a pair is no character
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;
        if (isLineBreak(c))
            kept.append(u'\n');
        else if (c == u'\t')
            kept.append(u' ');
        else if (!isDropped(c))
            kept.append(unit);
    }
    return kept;
}

QString ServiceText::bounded(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    return cut(text, length - 1) + ellipsis;
}

QString ServiceText::cut(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // Whether a place is a boundary depends on what comes before it and on
    // one character after: the rest of a long text is never looked at.
    const QString head = text.left(length + 2);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
    graphemes.setPosition(length);
    qsizetype at = graphemes.isAtBoundary() ? length : graphemes.toPreviousBoundary();
    while (at > 0 && splitsCharacter(head, at))
        at = graphemes.toPreviousBoundary();
    return head.left(std::max<qsizetype>(at, 0));
}
