#pragma once

#include <QChar>
#include <QString>

// What a service may put into any text of an answer besides what it means.
namespace UnrulyText {

// Characters that steer or hide what follows and show nothing themselves:
// NUL, BEL, ESC, DEL, a C1 control, a right-to-left override, an isolate,
// a right-to-left mark and the Arabic letter mark. None is a line break.
inline QString steering()
{
    return QString(QChar(0)) + QStringLiteral("\u0007\u001b\u007f\u009b\u202e\u2067\u200f\u061c");
}

// An emoji after Thai, and a joined family after Devanagari: where a cut
// placed by the boundary finder alone splits a surrogate pair or a sequence.
inline QString emojiAfterThai()
{
    return QStringLiteral("กำ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("कि")
           + QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
}

// Whether the text holds what no text in sight may: a control character
// other than a line break or a tab (the app's own), a bidirectional mark,
// embedding, override or isolate, or half a surrogate pair.
inline bool holdsSteering(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool control = (c < 0x20 && c != u'\n' && c != u'\t') || (c >= 0x7f && c <= 0x9f);
        const bool bidi =
            c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
        if (control || bidi || QChar::isSurrogate(c))
            return true;
    }
    return false;
}

// Whether the text holds half a surrogate pair: what a cut between the two
// units of one character leaves.
inline bool hasHalfAPair(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

} // namespace UnrulyText
