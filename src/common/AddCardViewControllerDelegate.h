#pragma once

#include <QString>

// Told by the add-card screen about the card the user gave: its type code,
// the type's name and the number.
class AddCardViewControllerDelegate
{
public:
    virtual ~AddCardViewControllerDelegate() = default;
    virtual void changeCardType(const QString &cardType, const QString &name, const QString &number) = 0;
};
