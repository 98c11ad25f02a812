/*
 * Records what users sent through three codes, each into its own store under one mutex. Feedback
 * and survey answers are appended with the receive time, while a badge report replaces the
 * person's previous one. state gathers all three stores into one object.
 */
#include "sandbox-service/SandboxInbox.h"

#include "platform/json/ServiceValue.h"

namespace {

QString receivedText(const QJsonObject &args, const char *key)
{
    return ServiceValue::text(args.value(QLatin1String(key)));
}

} // namespace

bool SandboxInbox::isReceived(const QString &funcode)
{
    return funcode == QLatin1String("101401") || funcode == QLatin1String("102802")
           || funcode == QLatin1String("101601");
}

void SandboxInbox::record(const QString &funcode, const QJsonObject &args, qint64 nowMSecs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A code matching none of the branches falls through and stores nothing.
    if (funcode == QLatin1String("101401")) {
        m_feedback.append(QJsonObject{{QStringLiteral("psnId"), receivedText(args, "psnId")},
                                      {QStringLiteral("content"), receivedText(args, "content")},
                                      {QStringLiteral("phone"), receivedText(args, "phone")},
                                      {QStringLiteral("received"), double(nowMSecs)}});
    } else if (funcode == QLatin1String("102802")) {
        // recordList is kept as the raw JSON value rather than converted to text, unlike the other
        // fields.
        m_surveyAnswers.append(QJsonObject{{QStringLiteral("hosId"), receivedText(args, "hosId")},
                                           {QStringLiteral("recordList"), args.value(QStringLiteral("recordList"))},
                                           {QStringLiteral("received"), double(nowMSecs)}});
    } else if (funcode == QLatin1String("101601")) {
        // Keyed by psnId, so a later report overwrites the earlier one; an empty psnId is one key
        // shared by everyone without an id.
        m_badges.insert(receivedText(args, "psnId"),
                        QJsonObject{{QStringLiteral("badge"), receivedText(args, "badge")},
                                    {QStringLiteral("uploadTime"), receivedText(args, "uploadTime")}});
    }
}

QJsonObject SandboxInbox::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QJsonObject badges;
    for (auto it = m_badges.constBegin(); it != m_badges.constEnd(); ++it)
        badges.insert(it.key(), it.value());
    // The feedback and survey arrays keep arrival order; badges come out as an object keyed by
    // psnId.
    return QJsonObject{{QStringLiteral("feedback"), m_feedback},
                       {QStringLiteral("surveyAnswers"), m_surveyAnswers},
                       {QStringLiteral("badges"), badges}};
}
