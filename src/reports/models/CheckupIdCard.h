#pragma once

#include <QString>

// What the booking form reads from the stored ID number: the sex from its
// sex digit (odd: male "1", even: female "2") and the birthday as eight
// digits. Only a number of 15 or 18 characters says either.
class CheckupIdCard
{
public:
    explicit CheckupIdCard(const QString &number) : m_number(number) { }

    bool isReadable() const { return m_number.size() == 15 || m_number.size() == 18; }
    QString sexCode() const;  // "1", "2", or empty
    QString sexText() const;  // "男", "女", or empty
    QString birthday() const; // yyyyMMdd, or empty

private:
    QString m_number;
};
