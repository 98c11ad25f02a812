#pragma once

#include <QHash>
#include <QString>
#include <optional>

// One hospital's parameters as a value, each code's text as the stored
// parameter table gave it when the screen looked (KQConfigure::parameters).
// The rules read these instead of the table, so they never reach a global.
class HospitalParameters
{
public:
    HospitalParameters() = default; // no table stored
    explicit HospitalParameters(QHash<QString, QString> texts) : m_texts(std::move(texts)) { }

    // Empty for a code the table does not hold, as configure() answers.
    QString text(const QString &code) const;
    // The text's integer value: 0 for an empty or missing one.
    int number(const QString &code) const;
    // No value at all without a table: some rules then fall back on their own.
    std::optional<int> tableNumber(const QString &code) const;
    bool hasTable() const { return !m_texts.isEmpty(); }

private:
    QHash<QString, QString> m_texts;
};
