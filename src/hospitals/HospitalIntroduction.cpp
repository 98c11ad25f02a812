/*
 * Turns the hospital answer object into display text: each getter reads one key as text through
 * ServiceValue, and several put a fixed Chinese label before the value. The introduction text also
 * replaces three HTML entities and the <br> tag.
 */
#include "hospitals/HospitalIntroduction.h"

#include "platform/json/ServiceValue.h"

HospitalIntroduction::HospitalIntroduction(const QJsonObject &answer) : m_answer(answer)
{ }

QString HospitalIntroduction::value(const char *key) const
{
    // Positions may come as numbers: every digit the service sent is kept.
    return ServiceValue::text(m_answer.value(QLatin1String(key)));
}

QString HospitalIntroduction::name() const
{
    return value("hosName");
}

QString HospitalIntroduction::levelText() const
{
    // A missing key gives the fixed "暂无" text; a key that is present, even with an empty value, is
    // formatted instead.
    if (!m_answer.contains(QLatin1String("hosLevelName")))
        return QStringLiteral("等级:暂无");
    return QStringLiteral("等级:%1").arg(value("hosLevelName"));
}

QString HospitalIntroduction::addressText() const
{
    return QStringLiteral("地址:%1").arg(value("hosAddr"));
}

QString HospitalIntroduction::webAddress() const
{
    return value("hosUrl");
}

QString HospitalIntroduction::takeAddressText() const
{
    return QStringLiteral("取号地点：%1").arg(value("takeAddr"));
}

QString HospitalIntroduction::phone() const
{
    return value("hosTel");
}

QString HospitalIntroduction::introductionText() const
{
    // Replacements run after the label is added, so entities anywhere in hosIntro are caught.
    return replaceEntities(QStringLiteral("简介：%1").arg(value("hosIntro")));
}

QString HospitalIntroduction::photoAddress() const
{
    return value("hosPhoto");
}

QString HospitalIntroduction::longitude() const
{
    return value("longitude");
}

QString HospitalIntroduction::latitude() const
{
    return value("latitude");
}

QString HospitalIntroduction::replaceEntities(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("&mdash;"), QStringLiteral("—"));
    out.replace(QStringLiteral("&rdquo;"), QStringLiteral("”"));
    out.replace(QStringLiteral("&ldquo;"), QStringLiteral("“"));
    // Only the exact "<br>" form is turned into a CRLF line break.
    out.replace(QStringLiteral("<br>"), QStringLiteral("\r\n"));
    return out;
}
