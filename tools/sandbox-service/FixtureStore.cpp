/*
 * Serves sandbox answers from one JSON file per decimal function code. readDocument checks the
 * code, reads the file, substitutes the base-address and {{now}} placeholders, and parses the
 * result. answer() then takes the first entry of a "choices" array whose when and like conditions
 * both hold for the request's arguments, while answers() lists every choice's answer unfiltered.
 * Arguments are compared as text through argumentText, so a number matches its string form.
 */
#include "sandbox-service/FixtureStore.h"

#include "platform/foundation/Clock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Integral numbers print without a fraction: 5.0 gives "5" and 2.5 gives "2.5". Null, arrays and
// objects give empty text, so any two of them compare equal.
QString argumentText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        return number == double(qint64(number)) ? QString::number(qint64(number)) : QString::number(number);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

bool matches(const QJsonObject &when, const QJsonObject &args)
{
    // Every key of when must be present in args with the same text. A missing or empty when
    // accepts any arguments, and extra arguments are ignored.
    for (auto it = when.constBegin(); it != when.constEnd(); ++it) {
        if (!args.contains(it.key()) || argumentText(args.value(it.key())) != argumentText(it.value()))
            return false;
    }
    return true;
}

// Each "like" value is a pattern the whole argument must match, so a fixture
// can accept any well-formed digest without knowing the password behind it.
bool matchesLike(const QJsonObject &like, const QJsonObject &args)
{
    for (auto it = like.constBegin(); it != like.constEnd(); ++it) {
        // An invalid pattern rejects the choice rather than being skipped. Anchoring makes the
        // pattern "\d+" reject "12a".
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(it.value().toString()));
        if (!pattern.isValid() || !args.contains(it.key())
            || !pattern.match(argumentText(args.value(it.key()))).hasMatch())
            return false;
    }
    return true;
}

qint64 unitSeconds(QChar unit)
{
    // Any unit other than m, h or d counts as seconds; the placeholder expression only lets s, m,
    // h and d through.
    switch (unit.unicode()) {
    case 'm':
        return 60;
    case 'h':
        return 3600;
    case 'd':
        return 86400;
    default:
        return 1;
    }
}

} // namespace

FixtureStore::FixtureStore(QString folder) : m_folder(std::move(folder))
{ }

QByteArray FixtureStore::withTimes(QByteArray text, qint64 nowMSecs)
{
    // Capture 1 is the signed offset, 2 its unit, and 3 the optional format after "|".
    // {{now+2d|yyyyMMdd}} adds 2 × 86400 seconds.
    static const QRegularExpression placeholder(
        QStringLiteral(R"(\{\{now(?:([+-]\d{1,9})([smhd]))?(?:\|([^}]*))?\}\})"));
    QString source = QString::fromUtf8(text);
    // Text without the marker is returned unchanged, skipping the UTF-8 round trip.
    if (!source.contains(QLatin1String("{{now")))
        return text;
    QString result;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Text between matches is copied as is, so a marker the expression rejects, such as
        // {{now+5x}}, stays in the output.
        result += QStringView(source).mid(last, match.capturedStart() - last);
        qint64 offset = 0;
        if (match.capturedLength(1) > 0)
            offset = match.captured(1).toLongLong() * unitSeconds(match.captured(2).at(0));
        const QString pattern = match.capturedLength(3) > 0 ? match.captured(3) : QStringLiteral("yyyy/MM/dd HH:mm:ss");
        // The offset is scaled to milliseconds before it is added, and the time is written in the
        // service's time zone.
        result += QDateTime::fromMSecsSinceEpoch(nowMSecs + offset * 1000, Clock::serviceTimeZone()).toString(pattern);
        last = match.capturedEnd();
    }
    result += QStringView(source).mid(last);
    return result.toUtf8();
}

FixtureStore::Lookup FixtureStore::answer(const QString &funcode, QJsonObject *out) const
{
    // Passes no arguments, so in a choices file only the first choice without any when or like
    // keys can be found.
    return answer(funcode, {}, Clock::nowMSecs(), out);
}

QList<QJsonObject> FixtureStore::answers(const QString &funcode, qint64 nowMSecs) const
{
    QList<QJsonObject> out;
    QJsonObject document;
    if (readDocument(funcode, nowMSecs, &document) != Lookup::Found)
        return out;
    const QJsonValue choices = document.value(QStringLiteral("choices"));
    // A file without a choices array is itself the single answer.
    if (!choices.isArray())
        return {document};
    for (const QJsonValue &choice : choices.toArray())
        out.append(choice.toObject().value(QStringLiteral("answer")).toObject());
    return out;
}

FixtureStore::Lookup FixtureStore::readDocument(const QString &funcode, qint64 nowMSecs, QJsonObject *out) const
{
    // Only 1 to 16 decimal digits pass, so the file name is always digits plus ".json" directly
    // inside m_folder.
    if (funcode.isEmpty() || funcode.size() > 16
        || !std::all_of(funcode.cbegin(), funcode.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Lookup::Missing;
    QFile file(QDir(m_folder).filePath(funcode + QStringLiteral(".json")));
    if (!file.exists())
        return Lookup::Missing;
    // A file that exists but cannot be opened is Broken, not Missing.
    if (!file.open(QIODevice::ReadOnly))
        return Lookup::Broken;
    QByteArray text = file.readAll();
    // Each base placeholder is replaced only while its base is set; otherwise it stays as written.
    if (!m_imagesBase.isEmpty())
        text.replace(QByteArrayLiteral("{{images}}"), m_imagesBase.toUtf8());
    if (!m_pagesBase.isEmpty())
        text.replace(QByteArrayLiteral("{{pages}}"), m_pagesBase.toUtf8());
    if (!m_securePagesBase.isEmpty())
        text.replace(QByteArrayLiteral("{{securePages}}"), m_securePagesBase.toUtf8());
    text = withTimes(std::move(text), nowMSecs);
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Valid JSON whose top level is not an object, such as an array, also counts as Broken.
    if (!document.isObject())
        return Lookup::Broken;
    *out = document.object();
    return Lookup::Found;
}

FixtureStore::Lookup FixtureStore::answer(const QString &funcode, const QJsonObject &args, qint64 nowMSecs,
                                          QJsonObject *out) const
{
    QJsonObject chosen;
    if (const Lookup read = readDocument(funcode, nowMSecs, &chosen); read != Lookup::Found)
        return read;
    const QJsonValue choices = chosen.value(QStringLiteral("choices"));
    if (choices.isArray()) {
        bool found = false;
        for (const QJsonValue &choice : choices.toArray()) {
            const QJsonObject entry = choice.toObject();
            // An entry without an answer object makes the whole lookup Broken, but only when it is
            // reached before a matching choice.
            if (!entry.value(QStringLiteral("answer")).isObject())
                return Lookup::Broken;
            if (matches(entry.value(QStringLiteral("when")).toObject(), args)
                && matchesLike(entry.value(QStringLiteral("like")).toObject(), args)) {
                chosen = entry.value(QStringLiteral("answer")).toObject();
                found = true;
                break;
            }
        }
        // Choices are present but none matched. out is left untouched in every case other than
        // Found.
        if (!found)
            return Lookup::NoMatch;
    }
    // out may be null, to ask only whether an answer exists.
    if (out)
        *out = chosen;
    return Lookup::Found;
}
