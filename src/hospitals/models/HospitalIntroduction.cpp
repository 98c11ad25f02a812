/*
 * Wraps a copy of a HospitalInformation and formats its fields into the guide pane's labelled
 * texts. Only the introduction goes through entity replacement.
 */
#include "hospitals/models/HospitalIntroduction.h"

HospitalIntroduction::HospitalIntroduction(const HospitalInformation &information) : m_information(information)
{ }

QString HospitalIntroduction::name() const
{
    return m_information.hosName;
}

QString HospitalIntroduction::levelText() const
{
    // An absent level gives the placeholder, but a present empty level gives "等级:" with nothing
    // after it.
    if (!m_information.hosLevelName)
        return QStringLiteral("等级:暂无");
    return QStringLiteral("等级:%1").arg(*m_information.hosLevelName);
}

QString HospitalIntroduction::addressText() const
{
    return QStringLiteral("地址:%1").arg(m_information.hosAddr);
}

QString HospitalIntroduction::webAddress() const
{
    return m_information.hosUrl;
}

QString HospitalIntroduction::takeAddressText() const
{
    return QStringLiteral("取号地点：%1").arg(m_information.takeAddr);
}

QString HospitalIntroduction::phone() const
{
    return m_information.hosTel;
}

QString HospitalIntroduction::introductionText() const
{
    // The label is added before replacement, so a <br> in the introduction becomes a line break
    // inside the same labelled text.
    return replaceEntities(QStringLiteral("简介：%1").arg(m_information.hosIntro));
}

QString HospitalIntroduction::photoAddress() const
{
    return m_information.hosPhoto;
}

QString HospitalIntroduction::longitude() const
{
    return m_information.longitude;
}

QString HospitalIntroduction::latitude() const
{
    return m_information.latitude;
}

// Replacements run one after another on exact text. Only the lowercase "<br>" is replaced; "<br/>"
// or "<BR>" stays as typed.
QString HospitalIntroduction::replaceEntities(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("&mdash;"), QStringLiteral("—"));
    out.replace(QStringLiteral("&rdquo;"), QStringLiteral("”"));
    out.replace(QStringLiteral("&ldquo;"), QStringLiteral("“"));
    out.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    return out;
}
