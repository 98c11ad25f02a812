#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The current user agreement (10021901): what the consent, the agreement
// page and the sign-up show and send.
struct AgreementInfo
{
    QString title;
    QString protocol; // the address of the agreement's page
    QString proId;
    QString consentCode;
    QString consentVersion;
    QString appName;
    int isControl = 0; // 0: sign-up needs the agreement ticked

    bool mustTick() const { return isControl == 0; }

    // No data is an empty agreement; an answer that is no object is refused.
    static std::optional<AgreementInfo> from(const QJsonValue &answer);

    bool operator==(const AgreementInfo &) const = default;
};
