/*
 * Turns bulletin HTML into short plain text and formats millisecond times as days. plainText turns
 * tags and CR LF pairs into hyphen separators and rejoins the non-blank pieces. It then deletes a
 * few entities and resolves the remaining character references. summary cuts that result to
 * kSummaryLength UTF-16 units. Days are formatted in the Asia/Shanghai zone, or a fixed UTC+8
 * offset when that zone is unavailable.
 */
#include "hospitals/models/NewsText.h"

#include "platform/json/WholeNumber.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

namespace {

QTimeZone newsTextZone()
{
    static const QTimeZone zone(QByteArrayLiteral("Asia/Shanghai"));
    return zone.isValid() ? zone : QTimeZone(8 * 3600);
}

// Named and numbered character references left after the dropped ones.
QString newsTextResolveEntities(const QString &text)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},       {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},      {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("lsquo"), QString(QChar(0x2018))},  {QStringLiteral("rsquo"), QString(QChar(0x2019))},
        {QStringLiteral("ndash"), QString(QChar(0x2013))},  {QStringLiteral("hellip"), QString(QChar(0x2026))},
        {QStringLiteral("middot"), QString(QChar(0x00B7))},
    };
    // Accepts up to seven decimal digits, six hex digits, or a name of two to eight letters.
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,8});"));
    QString out;
    qsizetype last = 0;
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        QString replacement;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
            // "#x41" is read as hex 41 = 65 and "#65" as decimal 65; both give "A".
            const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            // Only real characters; a surrogate half or a code beyond Unicode stays as written.
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t character = code;
                replacement = QString::fromUcs4(&character, 1);
            }
        } else {
            replacement = named.value(name);
        }
        // An unknown name or rejected code is skipped, and its text is copied later as part of the
        // next gap or the tail.
        if (replacement.isNull())
            continue;
        out += QStringView(text).mid(last, match.capturedStart() - last);
        out += replacement;
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

QString NewsText::plainText(const QString &html)
{
    static const QRegularExpression tagOrLineEnd(QStringLiteral("<[^>]*>|\r\n"));
    static const QRegularExpression hyphens(QStringLiteral("-{1,}"));
    QString text = html;
    // "<p>a</p><p>b</p>" becomes "-a--b-", then "-a-b-", then the pieces "a" and "b", joined as
    // "ab"; hyphens already in the text split it too.
    text.replace(tagOrLineEnd, QStringLiteral("-"));
    text.replace(hyphens, QStringLiteral("-"));
    QStringList kept;
    for (const QString &piece : text.split(u'-')) {
        // Only a piece that is exactly one space is dropped; longer whitespace stays.
        if (!piece.isEmpty() && piece != QLatin1String(" "))
            kept << piece;
    }
    text = kept.join(QString());
    // "&nbsp; " goes first with its space, then the bare entities are deleted outright rather than
    // resolved.
    text.remove(QStringLiteral("&nbsp; "));
    for (const char *entity : {"&nbsp;", "&ldquo;", "&rdquo;", "&mdash;"})
        text.remove(QLatin1String(entity));
    return newsTextResolveEntities(text);
}

QString NewsText::summary(const QString &html)
{
    const QString text = plainText(html);
    if (text.size() <= kSummaryLength)
        return text;
    qsizetype cut = kSummaryLength;
    // If units 24 and 25 form a surrogate pair, the cut moves to 24, giving 24 units plus "...".
    if (text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("...");
}

QString NewsText::dayOfMilliseconds(const QString &milliseconds)
{
    const std::optional<qint64> time = WholeNumber::of(QStringView(milliseconds));
    return time ? dayOfMilliseconds(*time) : QString();
}

QString NewsText::dayOfMilliseconds(qint64 milliseconds)
{
    // Whole seconds: the last second of a day still shows that day.
    const qint64 seconds = milliseconds / 1000;
    return QDateTime::fromSecsSinceEpoch(seconds, newsTextZone()).toString(QStringLiteral("yyyy-MM-dd"));
}
