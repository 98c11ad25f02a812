#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// A hospital's text of one kind (10040401): a notice, the about text, the
// medication notice the patient signs.
// docs: begin hospital-text
struct HospitalText
{
    QString content;  // HTML, or an address when mimeType says so
    QString mimeType; // "1" HTML text, "2" an address
    QString ifSign;   // as sent: handed on to the notice screen

    // Whether the patient has still to sign the text.
    bool mustSign() const;

    // No data is an empty text; an answer that is no object is refused.
    static std::optional<HospitalText> from(const QJsonValue &answer);

    bool operator==(const HospitalText &) const = default;
};
// docs: end hospital-text
